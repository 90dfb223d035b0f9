#pragma once

#include "engine/base/object.h"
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

    /// Hands one event to `Network.OnSocket` without a message. The function is looked up for
    /// each event, so a handler that replaces it takes effect from the next. Nothing, after a
    /// warning, while there is no such function; a Lua error is thrown.
    static void Dispatch(int code, Engine::Object& buffer);
};

}  // namespace Corvane
