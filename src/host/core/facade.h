#pragma once

#include <map>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "host/core/controller.h"

namespace Corvane {

/// The message bus and, for the whole process, the registry of managers: the components of the
/// scene object "GameManager". Main thread only.
class Facade {
public:
    virtual ~Facade() = default;

    virtual void InitFramework();

    virtual void RegisterCommand(const std::string& commandName, Controller::CommandType type);
    virtual void RemoveCommand(const std::string& commandName);
    bool HasCommand(const std::string& commandName);
    void RegisterMultiCommand(const Controller::CommandType& type,
                              const std::vector<std::string>& commandNames);
    void RemoveMultiCommand(const std::vector<std::string>& commandNames);

    /// Runs the command or the views of the message before it returns.
    void SendMessageCommand(const std::string& message, Engine::Value body = {});
    /// A new command for the message, for a sender that has many messages of one name; null when
    /// the message goes to views.
    std::unique_ptr<ICommand> MakeCommand(const std::string& message);

    /// The active object "GameManager", looked up again while the one found before is gone.
    static Engine::SceneObject* AppGameManager();

    /// Registers `manager` unless the name is taken.
    void AddManager(const std::string& typeName, Engine::Object& manager);

    /// The manager of that name; without one, a new `T` on "GameManager", registered under it.
    /// Throws when there is no "GameManager", or the manager is no `T`.
    template <class T>
    T& AddManager(const std::string& typeName) {
        if (T* found = GetManager<T>(typeName)) return *found;
        Engine::SceneObject* host = AppGameManager();
        if (!host) throw Engine::Error("there is no scene object GameManager for {}", typeName);
        T& manager = *host->AddComponent<T>();
        AddManager(typeName, manager);
        return manager;
    }

    /// Null when the name is not registered; throws when the manager is no `T`.
    template <class T>
    static T* GetManager(const std::string& typeName) {
        Engine::Object* found = FindManager(typeName);
        if (!found) return nullptr;
        T* manager = dynamic_cast<T*>(found);
        if (!manager) {
            throw Engine::Error("the manager {} is no {}", typeName, Engine::ClassName(typeid(T)));
        }
        return manager;
    }

    /// Destroys the manager, if it is a component, and forgets it.
    void RemoveManager(const std::string& typeName);

protected:
    Controller* controller = nullptr;

private:
    static Engine::Object* FindManager(const std::string& typeName);
};

/// The application's one facade.
class AppFacade final : public Facade {
public:
    static AppFacade& Instance();

    void InitFramework() override;

    /// Sends "StartUp" once; later calls find no command for it.
    void StartUp();
};

}  // namespace Corvane
