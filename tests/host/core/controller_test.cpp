/*
 * Tests how a message sent through the controller finds its receiver: the command registered under
 * its name if there is one, otherwise the views subscribed to it. Counting commands and Listener
 * views write down what they get. The controller is one shared instance, and each test uses
 * message names of its own.
 */
#include "host/core/controller.h"
#include "host/core/base.h"
#include "host/core/facade.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

// Each label makes a separate type with its own static made and heard. Nothing here resets them
// between tests, so a label used by a second test would start with old counts.
template <char label>
struct Counting final : ControllerCommand {
    static inline int made = 0;
    static inline std::vector<std::string> heard;

    Counting() { ++made; }
    void Execute(const Message& message) override {
        heard.push_back(std::string(1, label) + ":" + message.Name());
    }
};

struct Listener final : View {
    /// Kept by the test too, since it outlives the listener.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& heard = *log;
    // Runs after the message is noted, so whatever it sends in turn is noted later.
    std::function<void(const Message&)> also;

    void OnMessage(const Message& message) override {
        heard.push_back(message.Name());
        if (also) also(message);
    }
};

class ControllerTest : public Testing::HostTest {
protected:
    Listener& NewListener(const std::vector<std::string>& names) {
        Listener& listener = *Engine::SceneObject::Create("listener")->AddComponent<Listener>();
        View::RegisterMessage(listener, names);
        return listener;
    }

    static void Send(const std::string& name) { controller.ExecuteCommand(Message(name)); }

    static inline Controller& controller = Controller::Instance();
};

TEST_F(ControllerTest, ACommandWinsOverViewsAndEachMessageGetsANewOne) {
    Listener& first = NewListener({"X"});
    Listener& second = NewListener({"X"});
    controller.RegisterCommand("X", Controller::TypeOf<Counting<'A'>>());
    Send("X");
    Send("X");
    EXPECT_EQ(Counting<'A'>::made, 2);
    // Registering a name again replaces its command: the third X goes to B alone.
    controller.RegisterCommand("X", Controller::TypeOf<Counting<'B'>>());
    Send("X");
    EXPECT_THAT(Counting<'A'>::heard, testing::ElementsAre("A:X", "A:X"));
    EXPECT_THAT(Counting<'B'>::heard, testing::ElementsAre("B:X"));
    EXPECT_TRUE(first.heard.empty() && second.heard.empty());

    controller.RemoveCommand("X");
    EXPECT_FALSE(controller.HasCommand("X"));
    Send("X");
    EXPECT_EQ(first.heard.size(), 1u);
    Send("nobody listens");
}

TEST_F(ControllerTest, ViewsHearEachMessageOnceUntilTheyUnsubscribeOrGo) {
    Listener& twice = NewListener({"Y", "Y"});
    Listener& once = NewListener({"Y"});
    const auto onceHeard = once.log;
    // An empty list adds nothing and leaves the subscription to Y in place.
    View::RegisterMessage(once, {});
    Send("Y");
    EXPECT_EQ(twice.heard.size(), 1u);
    EXPECT_EQ(once.heard.size(), 1u);

    controller.RemoveViewCommand(twice, {"Y"});
    Send("Y");
    EXPECT_EQ(twice.heard.size(), 2u) << "one subscription is left";
    controller.RemoveViewCommand(twice, {"Y"});
    // The object goes with the next step and takes the listener with it, so the log is read
    // through onceHeard afterwards.
    once.Owner().Destroy();
    Step();
    Send("Y");
    EXPECT_EQ(twice.heard.size(), 2u);
    EXPECT_EQ(onceHeard->size(), 2u) << "a destroyed view is no longer told";
}

TEST_F(ControllerTest, AViewMaySendAndSubscribeWhileItIsTold) {
    Listener& listener = NewListener({"ping"});
    Listener& other = NewListener({"ping"});
    const auto otherHeard = other.log;
    listener.also = [&](const Message& message) {
        // pong reaches this listener too; without the check it would send pong again without end.
        if (message.Name() != "ping") return;
        View::RegisterMessage(listener, {"pong"});
        // Destroyed before its turn, other must be passed over although it subscribed to the ping
        // being sent.
        other.Owner().DestroyImmediate();
        Send("pong");
    };
    Send("ping");
    EXPECT_THAT(listener.heard, testing::ElementsAre("ping", "pong"));
    EXPECT_TRUE(otherHeard->empty());
}

TEST_F(ControllerTest, MessagesWriteThemselves) {
    EXPECT_EQ(Message("A").ToString(), "Notification Name: A\nBody:null\nType:null");
    EXPECT_EQ(Message("A", Engine::Value(2), "t").ToString(),
              "Notification Name: A\nBody:2\nType:t");
}

}  // namespace
