/*
 * Checks when colliders touch, whom they tell and what a ray hits. Put gives every scene object it
 * makes a Listener beside its collider, and Heard reads that log back through the collider's
 * owner, so two colliders on one object share a log. Contact tests run FixedStep and compare the
 * whole log, order included, while Touches and raycasts are asked directly, with no frame in
 * between.
 */
#include "engine/scene/collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/physics.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

/// Writes what its object hears, as "enter:B stay:B exit:B".
class Listener final : public Behaviour, public TriggerHandler, public MouseHandler {
public:
    std::string heard;
    bool destroyOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (destroyOnEnter) Owner().Destroy();
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnMouseEnter() override { heard += "mouse-enter "; }
    void OnMouseExit() override { heard += "mouse-exit "; }

private:
    void Note(const char* what, Collider& other) {
        heard += std::string(what) + ":" + other.Owner().name + " ";
    }
};

class ColliderTest : public Testing::EngineTest {
protected:
    template <class C>
    Ref<C> Put(const char* name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Listener>();
        return object->AddComponent<C>();
    }
    static std::string Heard(const Collider& collider) {
        return collider.Owner().GetComponent<Listener>()->heard;
    }
    /// Runs one frame of exactly one fixed step.
    static void FixedStep() { Frame::Step(Time::fixedDelta); }
};

// Gate and ball reach 0.5 from their centres. With the ball at x = 0.9 its near side lies at 0.4,
// within the gate's face at 0.5; at 1.1 it lies at 0.6 and is clear.
TEST_F(ColliderTest, TriggersEnterStayAndExitOnTheFixedStep) {
    const Ref<BoxCollider> gate = Put<BoxCollider>("Gate", {0, 0, 0});
    gate->isTrigger = true;
    const Ref<SphereCollider> ball = Put<SphereCollider>("Ball", {3, 0, 0});
    FixedStep();
    EXPECT_EQ(Heard(*gate), "");

    ball->GetTransform().SetPosition({0.9f, 0, 0});  // 0.4 into the box
    FixedStep();
    FixedStep();
    ball->GetTransform().SetPosition({1.1f, 0, 0});  // 0.1 off its face
    FixedStep();
    FixedStep();
    // Four steps give three entries: enter, stay, then exit in the first step apart, and nothing
    // in the last. Both sides are told, though the gate alone is a trigger.
    EXPECT_EQ(Heard(*gate), "enter:Ball stay:Ball exit:Ball ");
    EXPECT_EQ(Heard(*ball), "enter:Gate stay:Gate exit:Gate ");
}

TEST_F(ColliderTest, ShapesTouchAsTheyLieInTheWorld) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 degrees;
        Vector3 scale;
        bool touches;
    };
    for (const Case& c : {
             Case{"apart", {2.05f, 0, 0}, {}, {1, 1, 1}, false},
             Case{"face to face", {1.95f, 0, 0}, {}, {1, 1, 1}, true},
             Case{"turned onto the corner", {2.3f, 0, 0}, {0, 0, 45}, {1, 1, 1}, true},
             Case{"turned, too far", {2.3f, 0, 0}, {0, 0, 0}, {1, 1, 1}, false},
             Case{"scaled to reach", {2.9f, 0, 0}, {}, {3, 1, 1}, true},
         }) {
        const Ref<BoxCollider> a = Put<BoxCollider>("A", {0, 0, 0});
        const Ref<BoxCollider> b = Put<BoxCollider>("B", c.position);
        b->GetTransform().SetLocalEulerAngles(c.degrees);
        b->GetTransform().SetLocalScale(c.scale);
        b->size = {2, 2, 2};
        a->size = {2, 2, 2};
        EXPECT_EQ(a->Touches(*b), c.touches) << c.what;
        a->Owner().DestroyImmediate();
        b->Owner().DestroyImmediate();
    }
    const Ref<SphereCollider> ball = Put<SphereCollider>("Ball", {0, 0, 0});
    const Ref<BoxCollider> box = Put<BoxCollider>("Box", {1, 1, 0});
    // The box's nearest corner is (0.5, 0.5, 0), 0.71 from the centre of a ball of radius 0.5.
    // With the box at 0.6 the corner is (0.1, 0.1, 0), 0.14 away.
    EXPECT_FALSE(ball->Touches(*box)) << "the box's corner lies outside the ball";
    box->GetTransform().SetPosition({0.6f, 0.6f, 0});
    EXPECT_TRUE(ball->Touches(*box));
}

// A's sphere overlaps A's box and B's box, and the two boxes overlap each other. One contact of
// the three counts: the first lies within one object and the last has no trigger.
TEST_F(ColliderTest, OnlyContactsWithATriggerAndOfTwoObjectsCount) {
    const Ref<BoxCollider> a = Put<BoxCollider>("A", {0, 0, 0});
    const Ref<BoxCollider> b = Put<BoxCollider>("B", {0.5f, 0, 0});
    a->Owner().AddComponent<SphereCollider>()->isTrigger = true;
    FixedStep();
    EXPECT_EQ(Heard(*a), "enter:B ") << "the trigger on A meets B, not A's own box";
    EXPECT_EQ(Heard(*b), "enter:A ");
}

TEST_F(ColliderTest, DisablingOrDestroyingEndsContactsWithoutCallingTheDead) {
    const Ref<BoxCollider> gate = Put<BoxCollider>("Gate", {0, 0, 0});
    gate->isTrigger = true;
    const Ref<SphereCollider> ball = Put<SphereCollider>("Ball", {0, 0, 0});
    const Ref<SphereCollider> mine = Put<SphereCollider>("Mine", {0, 0, 0});
    mine->Owner().GetComponent<Listener>()->destroyOnEnter = true;
    FixedStep();
    // Disabling is an ordinary departure, told to both sides in the next step. Mine is destroyed
    // by then, so the gate gets no exit for it.
    ball->SetEnabled(false);
    FixedStep();
    EXPECT_EQ(Heard(*gate), "enter:Ball enter:Mine exit:Ball ")
        << "a destroyed collider leaves without a word";
    EXPECT_EQ(Heard(*ball), "enter:Gate exit:Gate ");
    EXPECT_FALSE(mine);
}

TEST_F(ColliderTest, RaysFindTheNearestColliderOnTheirLayers) {
    const Ref<BoxCollider> near = Put<BoxCollider>("Near", {0, 0, 5});
    const Ref<SphereCollider> far = Put<SphereCollider>("Far", {0, 0, 10});
    // The direction has length 2, yet distance is in world units: the near face is at 5 - 0.5 =
    // 4.5, so a limit of 4 misses it.
    const Ray ray{{0, 0, 0}, {0, 0, 2}};
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, (Vector3{0, 0, 4.5f}));
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
    EXPECT_FALSE(Physics::Raycast(ray, 4));

    // The mask has one bit per layer; ~(1 << 5) leaves out layer 5, so the ray passes Near and
    // meets Far at 10 - 0.5 = 9.5.
    near->Owner().SetLayer(5);
    EXPECT_EQ(Physics::Raycast(ray, 100, ~(1 << 5))->collider, far);
    EXPECT_FLOAT_EQ(Physics::Raycast(ray, 100, ~(1 << 5))->distance, 9.5f);
    EXPECT_FALSE(Physics::Raycast({{3, 0, 0}, {0, 0, 1}}));
    EXPECT_FLOAT_EQ(*far->Raycast({{0, 0, 10}, {1, 0, 0}}), 0) << "from inside";

    Lua("hit = Engine.Physics.Raycast(Engine.Ray.New(Engine.Vector3.New(0, 0, 0), "
        "Engine.Vector3.New(0, 0, 1)))");
    EXPECT_EQ(Lua<std::string>("return hit.collider.sceneObject.name"), "Near");
    EXPECT_FLOAT_EQ(Lua<float>("return hit.distance"), 4.5f);
}

// Back hears nothing while Front covers it, and a second frame on Front repeats no enter.
// Disabling Front uncovers Back; taking the ray away ends Back's turn.
TEST_F(ColliderTest, ThePointerEntersAndExitsTheFirstColliderOnItsRay) {
    const Ref<BoxCollider> front = Put<BoxCollider>("Front", {0, 0, 5});
    const Ref<BoxCollider> back = Put<BoxCollider>("Back", {0, 0, 8});
    Physics::SetPointerRay(Ray{{0, 0, 0}, {0, 0, 1}});
    Step(2);
    front->SetEnabled(false);
    Step();
    Physics::SetPointerRay(std::nullopt);
    Step();
    EXPECT_EQ(Heard(*front), "mouse-enter mouse-exit ");
    EXPECT_EQ(Heard(*back), "mouse-enter mouse-exit ");
}

}  // namespace
