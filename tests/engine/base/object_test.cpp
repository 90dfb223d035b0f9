/*
 * Checks how long objects live and how events behave when their listeners interfere with them. An
 * unreferenced object goes at a step between frames, while DestroyImmediate takes effect at once,
 * even with references left. Token serves as a minimal object that carries an event.
 */
#include "engine/base/event.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using Testing::FailureOf;
using testing::HasSubstr;

struct Token final : Object {
    Event<int> raised;
};

using ObjectTest = Testing::EngineTest;

TEST_F(ObjectTest, UsingAMissingObjectThrows) {
    Ref<Token> token;
    EXPECT_EQ(FailureOf([&] { token->Destroy(); }), "the Token is missing");
    token = Make<Token>();
    token->DestroyImmediate();
    EXPECT_FALSE(token);
    EXPECT_EQ(FailureOf([&] { token->Destroy(); }), "the Token has been destroyed");
}

TEST_F(ObjectTest, EndsWithItsLastReferenceButOnlyBetweenFrames) {
    const std::size_t before = Object::LiveCount();
    Ref<Token> token = Make<Token>();
    const WeakRef<Token> watcher = token;
    Step();
    token = nullptr;
    // The weak reference still finds the object, because no step has come since the last strong
    // one was dropped.
    token = watcher;
    Step();
    ASSERT_TRUE(watcher) << "a reference taken in the same frame saves it";
    token = nullptr;
    Step();
    EXPECT_FALSE(watcher);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(ObjectTest, ListenersMayRearrangeTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    ListenerId first = 0, second = 0;
    // `letter` lives in the listener itself and is read after the listener has removed itself, so
    // a running listener must outlast its removal.
    first = event->Add([&, letter = std::string("a")] {
        event->Remove(first);
        event->Remove(second);
        event->Add([&] {
            // Destroys the event in the middle of its own Emit, which must then stop without
            // touching it: "never" is not called.
            event.reset();
            heard += "d";
        });
        heard += letter;
    });
    second = event->Add([&] { heard += "b"; });
    event->Add([&] { heard += "c"; });
    event->Emit();
    // "b" was removed before its turn, and the listener added during this round waits for the
    // next.
    EXPECT_EQ(heard, "ac");
    event->Add([&] { heard += "never"; });
    event->Emit();
    EXPECT_EQ(heard, "accd");
}

TEST_F(ObjectTest, AListenerEndsWithItsOwner) {
    const Ref<Token> sender = Make<Token>(), owner = Make<Token>();
    int sum = 0;
    sender->raised.Add(*owner, [&](int amount) { sum += amount; });
    sender->raised.Emit(2);
    owner->DestroyImmediate();
    sender->raised.Emit(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(sender->raised.HasListeners());
}

TEST_F(ObjectTest, OnlyAGuardedEmitGoesOnAfterAnError) {
    Event<> event;
    int heard = 0;
    event.Add([] { throw Error("deaf"); });
    event.Add([&] { ++heard; });
    EXPECT_THAT(FailureOf([&] { event.Emit(); }), HasSubstr("deaf"));
    event.EmitGuarded();
    // The one call comes from EmitGuarded; the plain Emit left at the first listener's error.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(TakeErrors("deaf"), 1);
}

}  // namespace
