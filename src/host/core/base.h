#pragma once

#include "engine/scene/behaviour.h"
#include "host/core/message.h"

namespace Corvane {

class AppFacade;
class LuaManager;
class NetworkManager;
class ObjectPoolManager;
class ResourceManager;
class SoundManager;
class ThreadManager;
class TimerManager;

/// The base of managers and views: the facade and each manager, looked up while missing.
class Base : public Engine::Behaviour {
public:
    AppFacade& facade();
    // Each is null until its manager is registered, and looked up again while it is missing.
    LuaManager* GetLuaManager();
    ResourceManager* ResManager();
    NetworkManager* NetManager();
    SoundManager* GetSoundManager();
    TimerManager* GetTimerManager();
    /// Found only where something added one: the start-up does not.
    ThreadManager* GetThreadManager();
    ObjectPoolManager* ObjPoolManager();

    /// Subscribes `view` to the messages through the controller; an empty list does nothing.
    static void RegisterMessage(IView& view, const std::vector<std::string>& messages);
    static void RemoveMessage(IView& view, const std::vector<std::string>& messages);

private:
    template <class T>
    T* Lookup(Engine::WeakRef<T>& cached, std::string_view name);

    AppFacade* m_Facade = nullptr;
    Engine::WeakRef<LuaManager> m_LuaMgr;
    Engine::WeakRef<ResourceManager> m_ResMgr;
    Engine::WeakRef<NetworkManager> m_NetMgr;
    Engine::WeakRef<SoundManager> m_SoundMgr;
    Engine::WeakRef<TimerManager> m_TimerMgr;
    Engine::WeakRef<ThreadManager> m_ThreadMgr;
    Engine::WeakRef<ObjectPoolManager> m_ObjectPoolMgr;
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
