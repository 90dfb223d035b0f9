/*
 * Follows the host from its start-up to the delivery of network events. A Main component sets up
 * the managers on the scene object GameManager, and AppFacade hands them out by name. Events then
 * reach the Lua function Network.OnSocket in two ways: at once through the command
 * DispatchMessage, or through NetworkManager's queue, which a Step works off. The tests check what
 * happens when a step is repeated, left out or fails.
 */
#include "host/core/base.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

using StartUpTest = Testing::HostTest;
using Testing::FailureOf;

// Adds nothing to View; it exists so that the manager getters can be called on a component.
struct Probe final : View {};

TEST_F(StartUpTest, StartsOnceAndRegistersTheManagers) {
    Probe& probe = *Engine::SceneObject::Create("probe")->AddComponent<Probe>();
    // The null answer must not be remembered: the same probe is asked again after the start-up and
    // has to find the manager.
    EXPECT_EQ(probe.GetLuaManager(), nullptr) << "asked before the start-up";
    StartHost();
    AppFacade& facade = AppFacade::Instance();
    EXPECT_FALSE(facade.HasCommand("StartUp"));
    EXPECT_TRUE(facade.HasCommand("DispatchMessage"));
    EXPECT_EQ(probe.GetLuaManager(), &Manager()) << "asked again once it is there";
    EXPECT_TRUE(probe.ResManager() && probe.NetManager() && probe.GetSoundManager() &&
                probe.GetTimerManager() && probe.ObjPoolManager());
    EXPECT_EQ(probe.GetThreadManager(), nullptr) << "the start-up adds none";
    // Adding under a name already taken returns the manager that is there and makes no second one.
    EXPECT_EQ(&facade.AddManager<LuaManager>("LuaManager"), &Manager());
    EXPECT_EQ(AppFacade::GetManager<LuaManager>("TimerManager"), nullptr);
    // Asking for a registered manager as the wrong type is a failure that names it, where the
    // lookup before gives null.
    EXPECT_THAT(FailureOf([] { AppFacade::GetManager<Main>("LuaManager"); }),
                testing::HasSubstr("LuaManager"));

    // A second Main must not start the host again, or GameManager would carry two LuaManager
    // components.
    Engine::SceneObject::Create("second")->AddComponent<Main>();
    Step();
    const Engine::Ref<Engine::SceneObject> host = Engine::Scene::Find("GameManager");
    EXPECT_EQ(host->GetComponents<LuaManager>().size(), 1u);

    facade.RemoveManager("LuaManager");
    // Removing a name that was never registered does nothing.
    facade.RemoveManager("never registered");
    EXPECT_EQ(AppFacade::GetManager<LuaManager>("LuaManager"), nullptr);
}

TEST_F(StartUpTest, WithoutTheHostObjectNoManagerIsMade) {
    // Main is added by hand, without StartHost, so the scene has no GameManager to carry the
    // managers.
    Engine::SceneObject::Create("Main")->AddComponent<Main>();
    Step();
    EXPECT_EQ(TakeErrors("no scene object GameManager"), 1);
    EXPECT_EQ(AppFacade::GetManager<LuaManager>("LuaManager"), nullptr);
}

TEST_F(StartUpTest, NetworkEventsReachLuaAsACodeAndABuffer) {
    StartHost();
    Lua("Network = {OnSocket = function(code, buffer) heard = code .. ' ' .. buffer.name end}");
    AppFacade& facade = AppFacade::Instance();
    facade.SendMessageCommand("DispatchMessage");
    EXPECT_TRUE(Lua("return heard").IsNil()) << "no body, no call";

    const Engine::Ref<Engine::SceneObject> buffer = Engine::SceneObject::Create("buffer");
    // The body is a list of two values, the code and the buffer. The bare number 3 further down is
    // no such list, and the command fails.
    facade.SendMessageCommand(
        "DispatchMessage",
        Engine::ToValue(Engine::Results{Engine::Value(101), Engine::Value(buffer.Get())}));
    EXPECT_EQ(Lua<std::string>("return heard"), "101 buffer");
    EXPECT_THAT(FailureOf([&] { facade.SendMessageCommand("DispatchMessage", Engine::Value(3)); }),
                testing::Not(testing::IsEmpty()));
}

TEST_F(StartUpTest, TheNetworkManagerHandsAFramesEventsToLuaInOrder) {
    StartHost();
    // The handler stores the buffer before it raises its error, so event 2 counts as kept. Each
    // buffer holds one byte, ten times its code.
    Lua(R"(
        kept = {}
        Network = {OnSocket = function(code, buffer)
            kept[#kept + 1] = buffer
            if code == 2 then error("refused") end
        end}
        for code = 1, 4 do
            local buffer = Corvane.ByteBuffer.New(string.char(code * 10))
            Corvane.NetworkManager.AddEvent(code, buffer)
        end)");
    Step();
    EXPECT_EQ(TakeErrors("refused"), 1);
    EXPECT_EQ(Lua<int>("return #kept"), 2) << "the error ends the frame's dispatch";
    // Events 3 and 4 were still queued. Event 2 is not sent again, or 20 would appear twice in the
    // list.
    Step();
    EXPECT_EQ(Lua<std::string>(R"(
        local bytes = {}
        for _, buffer in ipairs(kept) do bytes[#bytes + 1] = buffer:ReadByte() end
        return table.concat(bytes, " "))"),
              "10 20 30 40")
        << "the rest follows in the next frame, and each buffer that Lua kept stays its own";

    // Event 1 swaps the function within the table and event 2 swaps the whole table. A function
    // looked up once per frame would answer "first" four times.
    Lua(R"(
        heard = {}
        local function third(code) heard[#heard + 1] = "third " .. code end
        local function second(code)
            heard[#heard + 1] = "second " .. code
            Network = {OnSocket = third}
        end
        Network = {OnSocket = function(code)
            heard[#heard + 1] = "first " .. code
            Network.OnSocket = second
        end}
        for code = 1, 4 do Corvane.NetworkManager.AddEvent(code, Corvane.ByteBuffer.New()) end)");
    Step();
    EXPECT_EQ(Lua<std::string>("return table.concat(heard, ', ')"),
              "first 1, second 2, third 3, third 4")
        << "a handler that replaces Network.OnSocket, or Network, takes effect from the next event";

    Lua("Network = {}; Corvane.NetworkManager.AddEvent(5, Corvane.ByteBuffer.New('x'))"
        "; Corvane.NetworkManager.AddEvent(6, Corvane.ByteBuffer.New('y'))");
    // Both events are logged in one Step: a missing function, unlike one that raises an error,
    // does not end the frame's dispatch.
    Step();
    EXPECT_EQ(Logged("Lua function Network.OnSocket not exists"), 2);
}

}  // namespace
