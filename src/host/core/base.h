#pragma once

#include "engine/scene/behaviour.h"
#include "host/core/message.h"

namespace Corvane {

class AppFacade;
class LuaManager;

/// The base of managers and views: the facade and each manager, looked up while missing.
class Base : public Engine::Behaviour {
public:
    AppFacade& facade();
    /// Null until the manager is registered.
    LuaManager* GetLuaManager();

    /// Subscribes `view` to the messages through the controller; an empty list does nothing.
    static void RegisterMessage(IView& view, const std::vector<std::string>& messages);
    static void RemoveMessage(IView& view, const std::vector<std::string>& messages);

private:
    AppFacade* m_Facade = nullptr;
    Engine::WeakRef<LuaManager> m_LuaMgr;
};

/// The base of every manager.
class Manager : public Base {};

/// A component that receives messages. It stops receiving them when it is destroyed.
class View : public Base, public IView {
public:
    void OnMessage(const Message&) override {}

protected:
    void OnDestroy() override;
};

}  // namespace Corvane
