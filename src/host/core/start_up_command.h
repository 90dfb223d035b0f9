#pragma once

#include "engine/base/function.h"
#include "host/core/message.h"

namespace Corvane {

/// Creates the managers on "GameManager", in their fixed order, and registers the network
/// command. Each manager wakes as it is added, before the next.
class StartUpCommand final : public ControllerCommand {
public:
    void Execute(const Message& message) override;
};

/// Hands a network event, a body of (event code, buffer), to the Lua function `Network.OnSocket`.
class SocketCommand final : public ControllerCommand {
public:
    void Execute(const Message& message) override;

    /// Hands one event to `Network.OnSocket` without a message. One command serves a frame's
    /// events: it looks the function up for the first and keeps it for the rest. Nothing, after a
    /// warning, while there is no such function; a Lua error is thrown.
    void Dispatch(int code, Engine::Object& buffer);

private:
    Engine::LuaFunction onSocket;
};

}  // namespace Corvane
