#pragma once

#include <map>

#include "support/engine_test.h"

namespace Corvane {
class LuaManager;
}

namespace Testing {

/// The engine test with every host class declared, and a package of its own in a folder.
/// `State` is the Lua manager's state once the host has started.
class HostTest : public EngineTest {
protected:
    HostTest();

    /// Writes the package: "app.json" and these files below "assets/abfiles/", scripts encrypted
    /// with the build's key when they end with ".lua" and `encrypt` holds. Then opens it.
    void OpenPackage(const std::map<std::string, std::string>& files, bool encrypt = true);

    /// Makes "GameManager" and `Main`, and runs the first frame, which starts the application.
    void StartHost();
    /// The Lua manager, which must have been added by now.
    Corvane::LuaManager& Manager() const;

    Engine::LuaState& State() override;
};

}  // namespace Testing
