#include "host/core/base.h"

#include "host/core/controller.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"

namespace Corvane {

AppFacade& Base::facade() {
    if (!m_Facade) m_Facade = &AppFacade::Instance();
    return *m_Facade;
}

LuaManager* Base::GetLuaManager() {
    if (!m_LuaMgr) m_LuaMgr = facade().GetManager<LuaManager>(std::string(ManagerName::Lua));
    return m_LuaMgr.Get();
}

void Base::RegisterMessage(IView& view, const std::vector<std::string>& messages) {
    if (!messages.empty()) Controller::Instance().RegisterViewCommand(view, messages);
}

void Base::RemoveMessage(IView& view, const std::vector<std::string>& messages) {
    if (!messages.empty()) Controller::Instance().RemoveViewCommand(view, messages);
}

void View::OnDestroy() {
    Controller::Instance().ForgetView(*this);
}

}  // namespace Corvane
