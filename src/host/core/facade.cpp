/*
 * Forwards commands and messages to one shared controller, and keeps a process-wide table from
 * names to manager objects. InitFramework sets the controller pointer, so it has to run before any
 * command or message call; AppFacade::Instance sees to that on first use. Manager lookups need no
 * controller, as they go straight to the global table. Start-up is itself a command, registered
 * during initialization.
 */
#include "host/core/facade.h"

#include "engine/base/global.h"
#include "engine/scene/scene.h"
#include "host/core/start_up_command.h"

namespace Corvane {
namespace {

using Registry = std::map<std::string, Engine::Ref<Engine::Object>, std::less<>>;

// Held weakly, so the cache does not keep a destroyed object in use.
Engine::WeakRef<Engine::SceneObject>& CachedGameManager() {
    return Engine::Global<Engine::WeakRef<Engine::SceneObject>>();
}

}  // namespace

void Facade::InitFramework() {
    if (!controller) controller = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& commandName, Controller::CommandType type) {
    controller->RegisterCommand(commandName, std::move(type));
}

void Facade::RemoveCommand(const std::string& commandName) {
    controller->RemoveCommand(commandName);
}

bool Facade::HasCommand(const std::string& commandName) {
    return controller->HasCommand(commandName);
}

void Facade::RegisterMultiCommand(const Controller::CommandType& type,
                                  const std::vector<std::string>& commandNames) {
    for (const std::string& name : commandNames) RegisterCommand(name, type);
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& commandNames) {
    for (const std::string& name : commandNames) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& message, Engine::Value body) {
    controller->ExecuteCommand(Message(message, std::move(body)));
}

std::unique_ptr<ICommand> Facade::MakeCommand(const std::string& message) {
    return controller->MakeCommand(message);
}

Engine::SceneObject* Facade::AppGameManager() {
    auto& cached = CachedGameManager();
    // A failed search is not remembered: the next call searches again.
    if (!cached) cached = Engine::Scene::Find("GameManager").Get();
    return cached.Get();
}

void Facade::AddManager(const std::string& typeName, Engine::Object& manager) {
    // An entry whose manager was destroyed counts as free.
    Engine::Ref<Engine::Object>& entry = Engine::Global<Registry>()[typeName];
    // Indexing has already made an empty entry for a new name, so one test covers new and freed
    // names alike. A live manager stays, and the caller is not told.
    if (!entry) entry = &manager;
}

Engine::Object* Facade::FindManager(const std::string& typeName) {
    const Registry& registry = Engine::Global<Registry>();
    // Unlike indexing, find leaves no empty entry behind for an unknown name.
    const auto found = registry.find(typeName);
    return found == registry.end() ? nullptr : found->second.Get();
}

void Facade::RemoveManager(const std::string& typeName) {
    Registry& registry = Engine::Global<Registry>();
    const auto found = registry.find(typeName);
    if (found == registry.end()) return;
    // The cast gives null for an empty entry or an object that is no component; such an entry is
    // erased without destroying anything.
    if (auto* component = dynamic_cast<Engine::Component*>(found->second.Get())) {
        component->Destroy();
    }
    registry.erase(found);
}

AppFacade& AppFacade::Instance() {
    static AppFacade* instance = nullptr;
    if (!instance) {
        // The pointer is set before initialization, so a nested call to Instance gets this same
        // object.
        instance = new AppFacade();
        instance->InitFramework();
    }
    return *instance;
}

void AppFacade::InitFramework() {
    // Must come first: registering a command goes through the controller that this sets.
    Facade::InitFramework();
    RegisterCommand(std::string(NotiConst::START_UP), Controller::TypeOf<StartUpCommand>());
}

void AppFacade::StartUp() {
    SendMessageCommand(std::string(NotiConst::START_UP));
    // Sending returns after the command has run, so it is removed only then; an exception leaving
    // the send skips the removal.
    RemoveMultiCommand({std::string(NotiConst::START_UP)});
}

}  // namespace Corvane
