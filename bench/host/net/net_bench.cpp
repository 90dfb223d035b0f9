/*
 * Measures the networking code in three ways: what idle connections allocate per frame, whether
 * cutting a byte stream into frames takes time in proportion to its length, and what it costs to
 * bring queued messages to Lua. Idle connections go to a local listener that sends nothing. The
 * first and last measurements share one Lua host, built on first use, while the cutting needs
 * neither sockets nor an engine frame.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/frame.h"
#include "host/core/app_const.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/start_up_command.h"
#include "host/net/frame_reader.h"
#include "host/net/kcp_manager.h"
#include "host/net/network_manager.h"
#include "host/net/tcp_socket_delegate.h"
#include "host/net/web_socket_delegate.h"
#include "host/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using namespace Corvane;

/// A port on loopback that accepts connections and never speaks.
int QuietPort() {
    static const int port = [] {
        // This socket is neither closed nor accepted from. It stays open for the rest of the
        // program, and the system completes incoming connections by itself as long as the backlog
        // has room.
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in `address` is still 0, which lets the system choose a free one; getsockname
        // reads the choice back.
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 16);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        return int(ntohs(address.sin_port));
    }();
    return port;
}

LuaManager& Host() {
    // Built once and kept for the whole program, since the facade behind it is shared as well. The
    // Lua handler only adds to a counter, so the time measured for dispatching is spent on the way
    // there.
    static LuaManager* const lua = [] {
        Bench::Declare({DeclareHostTypes});
        SceneObject::Create("GameManager");
        AppFacade& facade = AppFacade::Instance();
        facade.RegisterCommand(std::string(NotiConst::DISPATCH_MESSAGE),
                               Controller::TypeOf<SocketCommand>());
        LuaManager& manager = facade.AddManager<LuaManager>(std::string(ManagerName::Lua));
        manager.State().DoString(
            "Network = {count = 0}; function Network.OnSocket(code, buffer) "
            "Network.count = Network.count + 1 end",
            "bench");
        return &manager;
    }();
    return *lua;
}

double IdleAllocations() {
    Host();
    const Ref<TcpSocketDelegate> text = TcpSocketDelegate::InstanceDelegate({}, {}, {}, {});
    text->BeginConnect("127.0.0.1", QuietPort());
    const Ref<WebSocketDelegate> web = WebSocketDelegate::InstanceDelegate({}, {}, {}, {});
    web->BeginConnect("127.0.0.1", QuietPort());
    const Ref<KcpManager> kcp = Make<KcpManager>();
    kcp->BeginConnect("127.0.0.1", QuietPort());
    // SendConnect takes no address, so the target has to be in AppConst before it is called.
    AppConst::SocketAddress = "127.0.0.1";
    AppConst::SocketPort = QuietPort();
    Ref<NetworkManager> binary = Facade::AppGameManager()->AddComponent<NetworkManager>();
    binary->SendConnect();
    // Let every connection settle into idleness first.
    for (int frame = 0; frame < 30; ++frame) {
        Frame::Step(1.0 / 60);
        // This manager is made on its own and not added to a scene object, so the benchmark asks
        // it for messages by hand, here and in the measured frames.
        kcp->GetMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double count = Bench::Allocations([&] {
        for (int frame = 0; frame < 250; ++frame) {
            Frame::Step(1.0 / 60);
            kcp->GetMessage();
        }
    });
    // The two delegates have objects of their own, which go as a whole. The network manager sits
    // on the shared game manager object, so only the component is destroyed.
    text->Owner().Destroy();
    web->Owner().Destroy();
    binary->Destroy();
    Frame::Step(1.0 / 60);
    return count;
}

const Bench::Count idle("allocations in 250 frames, 4 idle connections (one of each kind)",
                        IdleAllocations, 0);

/// Frames of 65,535 bytes, arriving in pieces of 512, `megabytes` in all.
Bench::Run Cutting(int megabytes) {
    return [megabytes](benchmark::State& state) {
        // The two prefix bytes are 0xFFFF, or 65,535, the length of the body that follows; a whole
        // frame takes 65,537 bytes.
        std::string frame = std::string("\xff\xff", 2) + std::string(65535, 'x');
        // Only whole frames are added: 1 MiB needs 16 of them (1,048,592 bytes) and 8 MiB needs
        // 128, so the longer stream is exactly eight times the shorter.
        std::string stream;
        while (stream.size() < std::size_t(megabytes) << 20) stream += frame;
        for (auto _ : state) {
            FrameReader reader(FrameReader::Prefix::UnsignedLittleEndian16, 65535);
            std::size_t cut = 0;
            for (std::size_t at = 0; at < stream.size(); at += 512) {
                // The pieces do not line up with the frames, so a body is put together from many
                // of them. substr shortens the last piece, which for 1 MiB is 16 bytes.
                reader.Append(std::string_view(stream).substr(at, 512));
                while (auto body = reader.Next()) cut += body->size();
            }
            benchmark::DoNotOptimize(cut);
        }
    };
}

// Eight times the data may take up to ten times as long. A reader that moved all its remaining
// bytes for every piece would grow much faster than that.
const Bench::Ratio linear("cutting 8 MiB of binary frames", Cutting(8), "1 MiB", Cutting(1),
                          8 * 1.25);

Bench::Run Dispatching(int count) {
    return [count](benchmark::State& state) {
        LuaManager& lua = Host();
        const Ref<NetworkManager> manager =
            Facade::AppGameManager()->AddComponent<NetworkManager>();
        for (auto _ : state) {
            // Filling the queue is preparation and stays off the clock; only the frame that hands
            // the messages on is timed.
            state.PauseTiming();
            for (int index = 0; index < count; ++index) {
                // The explicit length of 3 keeps the zero byte in the middle, where a plain C
                // string would end.
                NetworkManager::AddEvent(5, Make<ByteBuffer>(std::string("\x05\x00\x41", 3)));
            }
            state.ResumeTiming();
            Frame::Step(1.0 / 60);
        }
        manager->Destroy();
        Frame::Step(1.0 / 60);
        benchmark::DoNotOptimize(&lua);
    };
}

const Bench::Ratio dispatch("100,000 queued binary messages to Network.OnSocket",
                            Dispatching(100000), "bare lua_pcalls", Bench::BarePcalls(100000), 25);

}  // namespace
