#pragma once

#include <optional>
#include <string>

#include "engine/base/convert.h"

namespace Corvane {

/// What travels on the message bus: a name, perhaps a body, perhaps a type.
class Message {
public:
    explicit Message(std::string name, Engine::Value body = {},
                     std::optional<std::string> type = std::nullopt)
        : name(std::move(name)), body(std::move(body)), type(std::move(type)) {}

    const std::string& Name() const { return name; }
    const Engine::Value& Body() const { return body; }
    void SetBody(Engine::Value newBody) { body = std::move(newBody); }
    const std::optional<std::string>& Type() const { return type; }
    void SetType(std::optional<std::string> newType) { type = std::move(newType); }

    /// "Notification Name: A\nBody:null\nType:null" and the like.
    std::string ToString() const;

private:
    const std::string name;
    Engine::Value body;
    std::optional<std::string> type;
};

/// Runs for one message; each message gets a new, default-constructed command.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const Message& message) = 0;
};

/// The base of every command.
class ControllerCommand : public ICommand {
public:
    void Execute(const Message&) override {}
};

/// Receives the messages it subscribed to, on the thread that sent them.
class IView {
public:
    virtual void OnMessage(const Message& message) = 0;

protected:
    ~IView() = default;
};

/// The names of the messages.
namespace NotiConst {

inline constexpr std::string_view START_UP = "StartUp";
inline constexpr std::string_view DISPATCH_MESSAGE = "DispatchMessage";
inline constexpr std::string_view UPDATE_MESSAGE = "UpdateMessage";
inline constexpr std::string_view UPDATE_EXTRACT = "UpdateExtract";
inline constexpr std::string_view UPDATE_DOWNLOAD = "UpdateDownload";
inline constexpr std::string_view UPDATE_PROGRESS = "UpdateProgress";

}  // namespace NotiConst

/// The names under which the managers are registered.
namespace ManagerName {

inline constexpr std::string_view Lua = "LuaManager";
inline constexpr std::string_view Game = "GameManager";
inline constexpr std::string_view Timer = "TimeManager";  // Not "TimerManager": scripts use this.
inline constexpr std::string_view Sound = "SoundManager";
inline constexpr std::string_view Panel = "PanelManager";
inline constexpr std::string_view Network = "NetworkManager";
inline constexpr std::string_view Resource = "ResourceManager";
inline constexpr std::string_view Thread = "ThreadManager";
inline constexpr std::string_view ObjectPool = "ObjectPoolManager";

}  // namespace ManagerName
}  // namespace Corvane
