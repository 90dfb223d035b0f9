/*
 * Checks how scene objects wake, update, get copied and die. Diarist components write their life
 * cycle calls into one shared diary, and Read returns and empties it, so an expectation covers the
 * entries since the last Read. The onEntry hook lets a test act from inside such a call, for
 * example by destroying the tree being walked.
 */
#include "engine/base/json.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/instantiate.h"
#include "engine/script/declare.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

std::string diary;

class Diarist : public Behaviour {
public:
    std::vector<Ref<SceneObject>> friends;
    Event<> poked;
    Callback<void(const std::string&)> onEntry;

    // The hook runs last, because it may destroy this object or throw: by then the entry is in the
    // diary, and no member is used afterwards.
    void Write(const std::string& entry) {
        diary += Owner().name + "." + entry + " ";
        if (onEntry) onEntry(entry);
    }

private:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void Start() override { Write("start"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
};

struct Pen final : Behaviour {};
struct Easel final : Transform {};

// Pen brings along an Easel, which is itself a Transform. Write is declared ByName, and the clone
// test calls it from event data that holds its name as text.
void DeclareDiarists(Declarations& types) {
    types.Class<Easel, Transform>("Easel");
    types.Class<Pen, Behaviour>("Pen").Requires<Easel>();
    types.Class<Diarist, Behaviour>("Diarist")
        .Field<&Diarist::friends>("friends", Saved)
        .Field<&Diarist::poked>("poked", Saved)
        .Method<&Diarist::Write>("Write", ByName);
}

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() : EngineTest({DeclareDiarists}) {}

    static Ref<Diarist> Add(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<Diarist>();
    }
    static std::string Read() { return std::exchange(diary, ""); }
};

TEST_F(SceneTest, RunsTheLifeCycleInOrder) {
    const Ref<Diarist> a = Add("a");
    Add("b", &a->Owner());
    EXPECT_EQ(Read(), "a.awake a.enable b.awake b.enable ");
    Step();
    EXPECT_EQ(Read(), "a.start b.start a.update b.update a.late b.late ");
    a->Owner().SetActive(false);
    Step();
    // Switched off while its object is inactive, a writes nothing now and stays silent when the
    // object comes back, so b alone enables again.
    a->SetEnabled(false);
    a->Owner().SetActive(true);
    a->Owner().Destroy();
    EXPECT_EQ(Read(), "a.disable b.disable b.enable ");
    // Destroy waits for the frame: b still updates, then the tree goes, disable before destroy and
    // parent before child. No a.disable appears, as a was off already.
    Step();
    EXPECT_EQ(Read(), "b.update b.late b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AWalkStartedFromAnEnableLeavesTheOuterWalkWhole) {
    const Ref<Diarist> a = Add("a");
    const Ref<Diarist> b = Add("b", &a->Owner());
    Add("c", &a->Owner());
    const Ref<Diarist> x = Add("x");
    Add("y", &x->Owner());
    const Ref<Diarist> z = Add("z");
    a->Owner().SetActive(false);
    x->Owner().SetActive(false);
    Read();
    // Starts a second walk, over x and y, in the middle of the one over a, b and c, which must
    // still reach c. z is active before and after its move, so it writes nothing.
    b->onEntry = [&](const std::string& entry) {
        if (entry != "enable") return;
        x->Owner().SetActive(true);
        z->Owner().SetParent(&x->Owner());
    };
    a->Owner().SetActive(true);
    EXPECT_EQ(Read(), "a.enable b.enable x.enable y.enable c.enable ");
    EXPECT_TRUE(z->Owner().ActiveInHierarchy());
}

// At the chosen step the child's hook destroys the whole tree and then throws. The error must not
// leave SetEnabled, Step or DestroyImmediate but be logged once, and LiveCount shows that no
// object is left over.
TEST_F(SceneTest, AnyStepMayDestroyItsOwnTreeOrFail) {
    const std::size_t before = Object::LiveCount();
    for (const std::string step : {"enable", "start", "update", "disable", "destroy"}) {
        const Ref<SceneObject> root = SceneObject::Create("root");
        const Ref<Diarist> child = Add("child", root.Get());
        child->SetEnabled(false);
        child->onEntry = [&](const std::string& entry) {
            if (entry != step) return;
            root->DestroyImmediate();
            throw Error("gone");
        };
        child->SetEnabled(true);
        Step();
        // The child is still alive here if the step is disable or destroy, which this call brings
        // about.
        if (child) child->Owner().DestroyImmediate();
        Step();
        EXPECT_FALSE(root) << step;
        EXPECT_EQ(TakeErrors("gone"), 1) << step;
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

// The copy is asked for through a component, yet takes the whole tree under root. References into
// that tree lead to the copy's own objects, in fields and in the event's target alike, while the
// one to outsider stays as it is.
TEST_F(SceneTest, AClonesReferencesLeadIntoTheCopy) {
    const Ref<SceneObject> outsider = SceneObject::Create("outsider");
    const Ref<SceneObject> root = SceneObject::CreateDormant("root");
    const Ref<Diarist> original = root->AddComponent<Diarist>();
    const Ref<SceneObject> child = Add("child", root.Get())->Owner();
    child->GetTransform().SetLocalPosition({1, 2, 3});
    original->friends = {child, outsider};
    original->poked.Assign(ToValue(std::vector{JsonObject(
        {{"target", ToValue(child)}, {"method", Value("Write")}, {"argument", Value("hi")}})}));
    EXPECT_EQ(Read(), "") << "nothing in a template wakes";

    const Ref<Diarist> copy = Instantiate(*original);
    EXPECT_EQ(Read(), "root.awake root.enable child.awake child.enable ");
    EXPECT_EQ(copy->friends[0], Scene::Find("root/child"));
    EXPECT_EQ(copy->friends[1], outsider);
    EXPECT_EQ(copy->friends[0]->GetTransform().Position(), (Vector3{1, 2, 3}));
    // The new name tells the copy's child from the template's, which is still called child.
    copy->friends[0]->name = "twin";
    copy->poked.Emit();
    EXPECT_EQ(Read(), "twin.hi ");
}

// The child at world x = 0 gets local x (0 - 5) / 2 = -2.5. Once Pen has brought the Easel, moving
// the parent to 6 puts the child at 6 + 2 * -2.5 = 1, so the new transform has taken over both
// scale and children.
TEST_F(SceneTest, ACompanionTransformTakesTheOldOnesPlace) {
    Lua(R"(
        local parent, child = Engine.SceneObject.New("parent"), Engine.SceneObject.New("child")
        parent.transform.localPosition = Engine.Vector3.New(5, 0, 0)
        parent.transform.localScale = Engine.Vector3.New(2, 2, 2)
        child.transform:SetParent(parent.transform, true)
        assert(child.transform.localPosition.x == -2.5 and child.transform.localScale.x == 0.5)
        parent:AddComponent(Pen)
        assert(parent.transform == parent:GetComponent(Easel) and parent.transform.childCount == 1)
        assert(child.transform.parent == parent:AddComponent(Easel))
        parent.transform.localPosition = Engine.Vector3.New(6, 0, 0)
        assert(child.transform.position.x == 1))");
}

TEST_F(SceneTest, RefusesAHierarchyThatCouldNotBeWalked) {
    Lua("function New() return Engine.SceneObject.New().transform end");
    // The second script loops without end unless the engine refuses to nest deeper.
    for (const auto& [source, message] : {
             std::pair{"local a, b = New(), New(); a.parent = b; b.parent = a", "under itself"},
             {"local t = New(); while true do t.parent = New(); t = t.parent end", "deeper"},
             {"Engine.Object.Destroy(New())", "only with its scene object"},
             {"New().sceneObject:AddComponent(Engine.SceneObject)", "is no Component"},
         }) {
        EXPECT_THAT(LuaFailure(source), HasSubstr(message));
    }
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveAnotherScene) {
    const Ref<Diarist> kept = Add("kept"), lost = Add("lost");
    Scene::KeepAcrossScenes(kept->Owner());
    Scene::Replace("next", {SceneObject::CreateDormant("new")});
    EXPECT_TRUE(kept && !lost && Scene::Find("/new"));
    EXPECT_EQ(Scene::Name(), "next");
}

}  // namespace
