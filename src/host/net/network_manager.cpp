#include "host/net/network_manager.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "host/core/app_const.h"
#include "host/core/facade.h"
#include "host/core/start_up_command.h"
#include "host/luautil/util.h"

namespace Corvane {

using namespace Engine;

namespace {

using Events = std::deque<std::pair<int, Ref<ByteBuffer>>>;

Events& mEvents() {
    return Global<Events>();
}

}  // namespace

void NetworkManager::Awake() {
    socket.emplace([](int code, Ref<ByteBuffer> buffer) { AddEvent(code, std::move(buffer)); });
}

void NetworkManager::OnInit() {
    Util::CallMethod("Network", "Start");
}

void NetworkManager::Unload() {
    Util::CallMethod("Network", "Unload");
}

std::optional<Results> NetworkManager::CallMethod(const std::string& func, Arguments args) {
    return Util::CallMethod("Network", func, args);
}

void NetworkManager::AddEvent(int _event, Ref<ByteBuffer> data) {
    mEvents().emplace_back(_event, std::move(data));
}

void NetworkManager::SendConnect() {
    socket->SendConnect(AppConst::SocketAddress, AppConst::SocketPort);
}

void NetworkManager::SendMessage(ByteBuffer& buffer) {
    socket->SendMessage(buffer);
}

void NetworkManager::Update() {
    Events& events = mEvents();
    // While events wait because Lua failed on one, the connection is not read: what waits stays
    // one frame's worth, and TCP holds the server back.
    if (events.empty()) socket->Poll();
    if (events.empty()) return;
    const std::string dispatch(NotiConst::DISPATCH_MESSAGE);
    // The start-up's command takes the frame's events straight to Lua; any other goes the
    // message's way, one message each.
    const std::unique_ptr<ICommand> command = facade().MakeCommand(dispatch);
    auto* const toLua = dynamic_cast<SocketCommand*>(command.get());
    while (!events.empty() && !IsDying()) {
        auto [code, buffer] = std::move(events.front());
        events.pop_front();
        // An error in Lua ends this frame's dispatch; the rest follows in the next frame.
        if (toLua && buffer) {
            toLua->Dispatch(code, *buffer);
        } else {
            facade().SendMessageCommand(dispatch,
                                        ToValue(Results{Value(code), Value(buffer.Get())}));
        }
    }
}

void NetworkManager::OnDestroy() {
    socket.reset();
    Log::Info("~NetworkManager was destroy");
}

}  // namespace Corvane
