/*
 * Declares the networking classes to the script layer under the names that Lua uses.
 * DeclareNetTypes is the only entry point and runs two groups: the text clients with the KCP
 * manager, and the binary protocol with its buffer, event codes and manager. Most entries bind a
 * C++ method directly; lambdas stand in where the script's arguments or results have another form.
 */
#include "host/net/types.h"

#include "engine/script/declare.h"
#include "host/net/kcp_manager.h"
#include "host/net/network_manager.h"
#include "host/net/tcp_socket_delegate.h"
#include "host/net/web_socket_delegate.h"

namespace Corvane {

using Engine::Behaviour;
using Engine::Bytes;
using Engine::Value;

namespace {

void DeclareTextClients(Engine::Declarations& types) {
    // EmptyDelegate is declared once here, on the base that both socket clients below name as
    // theirs.
    types.Class<TextClient, Behaviour>("Corvane.TextClient")
        .Hidden()
        .Method<&TextClient::EmptyDelegate>("EmptyDelegate");
    // Declared without methods: scripts get it as the argument of onopen and onclose and can tell
    // connections apart by it, but have nothing to call on it.
    types.Class<TcpConnection>("Corvane.TcpConnection").Hidden();
    {
        using T = TcpSocketDelegate;
        // BeginConnect and BeginConnectDomain are the same function, which takes a host name or an
        // address. Only BeginConnectIPAddress refuses a name.
        types.Class<T, TextClient>("Corvane.TcpSocketDelegate")
            .Static<&T::InstanceDelegate>(
                "InstanceDelegate(_onopen, _onclose, _onmesage, _onerror)")
            .Method<&T::BeginConnect>("BeginConnect(_ip, port)")
            .Method<&T::BeginConnect>("BeginConnectDomain(_ip, port)")
            .Method<&T::BeginConnectIPAddress>("BeginConnectIPAddress(_ip, port)")
            .Method<&T::SendMsg>("SendMsg(data)")
            .Method<&T::StopTcp>("StopTcp");
    }
    {
        using T = WebSocketDelegate;
        // The callbacks come in the same order as for the TCP client, but there is a single way to
        // connect.
        types.Class<T, TextClient>("Corvane.WebSocketDelegate")
            .Static<&T::InstanceDelegate>(
                "InstanceDelegate(_onopen, _onclose, _onmesage, _onerror)")
            .Method<&T::BeginConnect>("BeginConnect(_ip, port)")
            .Method<&T::SendMsg>("SendMsg(data)")
            .Method<&T::StopTcp>("StopTcp");
    }
    types.Class<KcpConnection>("KcpConnection").Hidden();
    {
        using T = KcpManager;
        // Unlike the two clients above, this is no scene component: a script constructs it and
        // must call GetMessage itself to receive anything. The deadLink field is not declared, so
        // scripts cannot change it.
        types.Class<T>("KcpManager")
            .Constructor<>()
            .Method<&T::setOnMessageLuaDelegate>("setOnMessageLuaDelegate(callback)")
            .Method<&T::setOnCloseLuaDelegate>("setOnCloseLuaDelegate(callback)")
            .Method<&T::setOnErrorLuaDelegate>("setOnErrorLuaDelegate(callback)")
            .Method<&T::BeginConnect>("BeginConnect(host, port)")
            .Method<&T::SendMsg>("SendMsg(content)")
            .Method<&T::GetMessage>("GetMessage")
            .Method<&T::Close>("Close")
            .Method<&T::GetClient>("GetClient");
    }
}

void DeclareBinaryMessages(Engine::Declarations& types) {
    using B = ByteBuffer;
    // WriteBuffer and ReadBuffer do the same as WriteBytes and ReadBytes, but with a plain string
    // in place of the Bytes wrapper.
    types.Class<B>("Corvane.ByteBuffer")
        .Static("New(data)",
                [](std::optional<Bytes> data) {
                    // The optional tells missing data from empty data: an empty value that was
                    // given still goes to the constructor that takes bytes.
                    return data ? Engine::Make<B>(std::move(data->data)) : Engine::Make<B>();
                })
        .Method<&B::WriteByte>("WriteByte(v)")
        .Method<&B::WriteShort>("WriteShort(v)")
        .Method<&B::WriteInt>("WriteInt(v)")
        .Method<&B::WriteLong>("WriteLong(v)")
        .Method<&B::WriteFloat>("WriteFloat(v)")
        .Method<&B::WriteDouble>("WriteDouble(v)")
        .Method<&B::WriteString>("WriteString(v)")
        .Method<&B::WriteBytes>("WriteBytes(v)")
        .Method("WriteBuffer(strBuffer)",
                [](B& self, const std::string& bytes) { self.WriteBytes(Bytes{bytes}); })
        .Method<&B::ReadByte>("ReadByte")
        .Method<&B::ReadShort>("ReadShort")
        .Method<&B::ReadInt>("ReadInt")
        .Method<&B::ReadLong>("ReadLong")
        .Method<&B::ReadFloat>("ReadFloat")
        .Method<&B::ReadDouble>("ReadDouble")
        .Method<&B::ReadString>("ReadString")
        .Method<&B::ReadBytes>("ReadBytes")
        .Method("ReadBuffer", [](B& self) { return self.ReadBytes().data; })
        .Method<&B::ToBytes>("ToBytes")
        .Method<&B::Flush>("Flush")
        .Method<&B::Close>("Close");

    // The same constants that SocketClient passes to its sink, so a script can compare them with
    // the code of an event.
    types.Module("Corvane.Protocal")
        .Constant("Connect", Protocal::Connect)
        .Constant("Exception", Protocal::Exception)
        .Constant("Disconnect", Protocal::Disconnect);

    using N = NetworkManager;
    // AddEvent is static because the queue is shared and not held by the manager. An event that
    // Lua adds waits in line with those from the socket.
    types.Class<N, Manager>("Corvane.NetworkManager")
        .Method<&N::OnInit>("OnInit")
        .Method<&N::Unload>("Unload")
        .Method("CallMethod(func, args)",
                [](N& self, const std::string& func, std::optional<std::vector<Value>> args) {
                    // Left-out arguments become an empty list, so CallMethod(func) calls the Lua
                    // function with none.
                    const std::vector<Value> given = args.value_or(std::vector<Value>());
                    return Engine::AsList(self.CallMethod(func, given));
                })
        .Static<&N::AddEvent>("AddEvent(_event, data)")
        .Method<&N::SendConnect>("SendConnect")
        .Method<&N::SendMessage>("SendMessage(buffer)");
}

}  // namespace

void DeclareNetTypes(Engine::Declarations& types) {
    DeclareTextClients(types);
    DeclareBinaryMessages(types);
}

}  // namespace Corvane
