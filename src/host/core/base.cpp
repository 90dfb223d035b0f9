// The managers' getters: with the start-up, the one place of the core that knows every manager.
#include "host/core/base.h"

#include "host/content/resource_manager.h"
#include "host/core/controller.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/object_pool.h"
#include "host/core/sound_manager.h"
#include "host/core/thread_manager.h"
#include "host/core/timer_manager.h"
#include "host/net/network_manager.h"

namespace Corvane {

AppFacade& Base::facade() {
    // Asked for once per object; the plain pointer is then kept and not checked again.
    if (!m_Facade) m_Facade = &AppFacade::Instance();
    return *m_Facade;
}

// Defined here rather than in the header, so only this source file can instantiate it. T has to
// fit the manager registered under `name`.
template <class T>
T* Base::Lookup(Engine::WeakRef<T>& cached, std::string_view name) {
    // A manager that is found is reused until its weak reference turns empty; the facade is then
    // asked again. A failed lookup returns null and is retried on the next call.
    if (!cached) cached = facade().GetManager<T>(std::string(name));
    return cached.Get();
}

LuaManager* Base::GetLuaManager() {
    return Lookup(m_LuaMgr, ManagerName::Lua);
}

ResourceManager* Base::ResManager() {
    return Lookup(m_ResMgr, ManagerName::Resource);
}

NetworkManager* Base::NetManager() {
    return Lookup(m_NetMgr, ManagerName::Network);
}

SoundManager* Base::GetSoundManager() {
    return Lookup(m_SoundMgr, ManagerName::Sound);
}

TimerManager* Base::GetTimerManager() {
    return Lookup(m_TimerMgr, ManagerName::Timer);
}

ThreadManager* Base::GetThreadManager() {
    return Lookup(m_ThreadMgr, ManagerName::Thread);
}

ObjectPoolManager* Base::ObjPoolManager() {
    return Lookup(m_ObjectPoolMgr, ManagerName::ObjectPool);
}

void Base::RegisterMessage(IView& view, const std::vector<std::string>& messages) {
    // Without this test, the controller would add an entry for a view that has no names.
    if (!messages.empty()) Controller::Instance().RegisterViewCommand(view, messages);
}

void Base::RemoveMessage(IView& view, const std::vector<std::string>& messages) {
    if (!messages.empty()) Controller::Instance().RemoveViewCommand(view, messages);
}

// The controller holds plain pointers to views, so a subclass that overrides this must still call
// it, or a dangling pointer stays behind.
void View::OnDestroy() {
    Controller::Instance().ForgetView(*this);
}

}  // namespace Corvane
