/*
 * Treats a panel's object name under the camera as the only record that it is open. Opening
 * derives that name, stops if the holder has such a child, then loads, copies, names and attaches
 * the template. Closing derives the same name and destroys the child it finds, so both sides must
 * build the name alike.
 */
#include "host/core/panel_manager.h"

#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "host/content/resource_manager.h"
#include "host/core/facade.h"
#include "host/luautil/lua_behaviour.h"

namespace Corvane {

Engine::Transform& PanelManager::Parent() {
    // The reference is weak and does not keep the camera object alive, so it is tested on each
    // call.
    if (!parent) {
        if (const Engine::Ref<Engine::SceneObject> camera =
                Engine::Scene::FindWithTag("GuiCamera")) {
            parent = &camera->GetTransform();
        }
    }
    if (!parent) throw Engine::Error("no object is tagged GuiCamera, to hold the panels");
    return *parent;
}

void PanelManager::CreatePanel(const std::string& name, Engine::LuaFunction func) {
    const std::string panelName = name + "Panel";
    Engine::Transform& holder = Parent();
    if (holder.Find(panelName)) return;
    auto* resources = AppFacade::GetManager<ResourceManager>(std::string(ManagerName::Resource));
    if (!resources) return;
    const Engine::Ref<Engine::SceneObject> prefab =
        resources->LoadAsset<Engine::SceneObject>(name, panelName);
    if (!prefab) return;
    const Engine::Ref<Engine::SceneObject> panel = Engine::Instantiate(*prefab);
    // The check above and `ClosePanel` find the copy by this name: "Shop" gives "ShopPanel".
    panel->name = panelName;
    panel->SetLayer(0);
    panel->SetParent(&holder.Owner(), Engine::Keep::World);
    panel->GetTransform().SetLocalScale({1, 1, 1});
    panel->GetTransform().SetLocalPosition({0, 0, 0});
    panel->AddComponent<LuaBehaviour>();
    if (func) func.Call(panel);
    Engine::Log::Warning("CreatePanel::>> {} {}", name, prefab->ToString());
}

void PanelManager::ClosePanel(const std::string& name) {
    if (const Engine::Ref<Engine::Transform> panel = Parent().Find(name + "Panel")) {
        panel->Owner().Destroy();
    }
}

}  // namespace Corvane
