-- Talks to the four kinds of server, each of which echoes, and quits once every answer came.
local tcpPort, wsPort, kcpPort, binaryPort = TCP_PORT, WS_PORT, KCP_PORT, BINARY_PORT
local expected = {tcp = 1, ws = 2, kcp = 1, binary = 1}
local heard = {}

local function Heard(kind, text)
    print("heard " .. kind .. ": " .. text)
    heard[kind] = (heard[kind] or 0) + 1
    for name, count in pairs(expected) do
        if (heard[name] or 0) < count then return end
    end
    Engine.Application.Quit(0)
end

Network = {}
function Network.Start() end
function Network.Unload() end
function Network.OnSocket(code, buffer)
    if code == Corvane.Protocal.Connect then
        local message = Corvane.ByteBuffer.New()
        message:WriteShort(7)
        message:WriteString("二进制的你好")
        message:WriteLong(9007199254740993)
        network:SendMessage(message)
    elseif code == 7 then
        local text, long = buffer:ReadString(), buffer:ReadLong()
        assert(long == 9007199254740993, "64 bits")
        Heard("binary", text)
    end
end

function Main()
    tcp = Corvane.TcpSocketDelegate.InstanceDelegate(nil, nil, function(text) Heard("tcp", text) end)
    tcp:BeginConnect("127.0.0.1", tcpPort)
    tcp:SendMsg("你好，TCP")

    ws = Corvane.WebSocketDelegate.InstanceDelegate(nil, nil, function(text) Heard("ws", text) end)
    ws:BeginConnect("127.0.0.1", wsPort)
    ws:SendMsg("echo:你好，WebSocket")
    ws:SendMsg("gzip:压缩的你好")

    kcp = KcpManager.New()
    kcp:setOnMessageLuaDelegate(function(text) Heard("kcp", text) end)
    kcp:BeginConnect("127.0.0.1", kcpPort)
    kcp:SendMsg("你好，KCP")
    UpdateBeat:Add(function() kcp:GetMessage() end)

    Corvane.AppConst.SocketAddress = "127.0.0.1"
    Corvane.AppConst.SocketPort = binaryPort
    network = Engine.SceneObject.Find("GameManager"):GetComponent(Corvane.NetworkManager)
    network:SendConnect()
end
