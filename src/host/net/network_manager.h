#pragma once

#include <deque>
#include <optional>

#include "host/core/base.h"
#include "host/net/socket_client.h"

namespace Corvane {

/// The manager of the binary game protocol. Each event of its client, and each that Lua adds, is
/// dispatched in the frame that it arrived in, in order, to the command of "DispatchMessage": the
/// start-up's hands the frame's events to Lua's `Network.OnSocket` one by one, and any other
/// command gets each as a message with the body (code, buffer).
class NetworkManager final : public Manager {
public:
    void OnInit();
    void Unload();
    std::optional<Engine::Results> CallMethod(const std::string& func, Engine::Arguments args);

    /// Queues an event for dispatch. Main thread only, as every buffer is.
    static void AddEvent(int _event, Engine::Ref<ByteBuffer> data);

    /// Connects to `AppConst.SocketAddress` and `AppConst.SocketPort`.
    void SendConnect();
    void SendMessage(ByteBuffer& buffer);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::optional<SocketClient> socket;
};

}  // namespace Corvane
