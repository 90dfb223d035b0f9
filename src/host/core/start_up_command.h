#pragma once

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
};

}  // namespace Corvane
