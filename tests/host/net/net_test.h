#pragma once

#include "host/core/facade.h"
#include "host/core/message.h"
#include "host/types.h"
#include "support/engine_test.h"

namespace Testing {

/// Stands in for the start-up's command of "DispatchMessage": it hands each event of the binary
/// client to the Lua function `dispatch`, as the start-up's hands it to `Network.OnSocket`.
class LuaEvents final : public Corvane::ControllerCommand {
public:
    void Execute(const Corvane::Message& message) override {
        const auto pair = message.Body().As<Engine::Results>();
        dispatch.Call(pair[0], pair[1]);
    }

    /// Registers it for "DispatchMessage".
    static void Register() {
        Corvane::AppFacade::Instance().RegisterCommand(
            std::string(Corvane::NotiConst::DISPATCH_MESSAGE),
            Corvane::Controller::TypeOf<LuaEvents>());
    }

    static inline Engine::LuaFunction dispatch;
};

/// The engine and the host's classes, with a Lua table `got` of what the callbacks heard: each
/// entry is {name, frame, argument}.
class NetTest : public EngineTest {
protected:
    NetTest() : EngineTest({Corvane::DeclareHostTypes}) {
        Lua(R"(
            got = {}
            function Hear(name)
                return function(argument)
                    got[#got + 1] = {name, Engine.Time.frameCount, argument}
                end
            end
            function Count(name)
                local count = 0
                for _, each in ipairs(got) do
                    if each[1] == name then count = count + 1 end
                end
                return count
            end)");
    }

    int Count(const std::string& name) { return Lua<int>("return Count(...)", name); }
    /// Steps frames until `name` has been heard `count` times in all.
    bool StepUntilHeard(const std::string& name, int count = 1, double patience = 10) {
        return StepUntil([&] { return Count(name) >= count; }, patience);
    }
};

}  // namespace Testing
