#pragma once

#include "host/types.h"
#include "support/engine_test.h"

namespace Testing {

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
