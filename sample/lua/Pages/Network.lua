-- Talks to the sample's server over each of the host's clients: a row for each, which shows
-- what the server answered. The server's ports come in the metadata entry SAMPLE_PORTS, which
-- scripts/run passes on (as JSON: {"tcp": port, "ws": port, ...}).
local Page = {}

local V = Engine.Vector2.New
local host = "127.0.0.1"
local clients, rows, sends = {}, {}, 0

local function Told(name, text)
    rows[name].text = text
    print("network: " .. text)
end

local function Ports()
    local meta = Corvane.NativeCenter.Instance:ReadMeta("SAMPLE_PORTS")
    local ok, ports = pcall(require("cjson").decode, meta)
    return ok and type(ports) == "table" and ports or nil
end

-- Text over TCP: each text framed by its length.
local function Tcp(port)
    local tcp = Corvane.TcpSocketDelegate.InstanceDelegate(
        function() rows.tcp.text = "connected" end, nil,
        function(text) Told("tcp", text) end, nil)
    tcp:BeginConnect(host, port)
    clients.tcp = tcp
    return function(text) tcp:SendMsg(text) end
end

local function WebSocket(port)
    local open, waiting = false, nil
    local ws
    ws = Corvane.WebSocketDelegate.InstanceDelegate(
        function()
            open = true
            if waiting then ws:SendMsg(waiting) end
        end,
        function() rows.ws.text = "closed" end,
        function(text) Told("ws", text) end,
        function() rows.ws.text = "could not connect" end)
    ws:BeginConnect(host, port)
    clients.ws = ws
    return function(text)
        if open then ws:SendMsg(text) else waiting = text end
    end
end

-- KCP over UDP: the page pumps its messages each frame.
local function Kcp(port)
    local kcp = KcpManager.New()
    kcp:setOnMessageLuaDelegate(function(text) Told("kcp", text) end)
    kcp:setOnErrorLuaDelegate(function() rows.kcp.text = "the socket failed" end)
    kcp:BeginConnect(host, port)
    clients.kcp = kcp
    -- The pump finds the client through the table, so that once the page has let go of it
    -- nothing holds the closed client: not even the compiled code of the beat that ran it.
    clients.pump = function() if clients.kcp then clients.kcp:GetMessage() end end
    UpdateBeat:Add(clients.pump)
    return function(text) kcp:SendMsg(text) end
end

-- Binary messages: code 1001 carries a string; the server answers 1002, a string and a count.
local function Binary(port)
    Corvane.AppConst.SocketAddress = host
    Corvane.AppConst.SocketPort = port
    local network = Corvane.LuaHelper.GetNetManager()
    local connected, waiting = false, nil
    local function Send(text)
        local buffer = Corvane.ByteBuffer.New()
        buffer:WriteShort(1001)
        buffer:WriteString(text)
        network:SendMessage(buffer)
    end
    Network.listener = function(code, buffer)
        if code == Corvane.Protocal.Connect then
            connected = true
            if waiting then Send(waiting) end
        elseif code == Corvane.Protocal.Exception or code == Corvane.Protocal.Disconnect then
            connected = false
            rows.binary.text = "disconnected"
        elseif code == 1002 then
            local text = buffer:ReadString()
            Told("binary", text .. " (message " .. buffer:ReadInt() .. ")")
        end
    end
    network:SendConnect()
    return function(text)
        if connected then Send(text) else waiting = text end
    end
end

-- HTTP: a JSON post, and a picture fetched beside it.
local function Http(port, picture)
    local base = "http://" .. host .. ":" .. port
    Corvane.Util.RequestImageFromUrl(base .. "/lantern.png", function(texture, sprite)
        picture.sprite = sprite
        picture.color = UI.colors.accent
    end)
    return function(text)
        local body = require("cjson").encode({text = text})
        Corvane.Util.CreateHttpDelegate(base .. "/echo", body, nil, function(request)
            if request.error ~= "" then
                Told("http", "failed: " .. request.error)
            else
                Told("http", "http: got " .. require("cjson").decode(request.text).echo.text)
            end
        end)
    end
end

local protocols = {
    {"tcp", "TCP text"}, {"ws", "WebSocket"}, {"kcp", "KCP"}, {"binary", "Binary"}, {"http", "HTTP"},
}

function Page.Build(root)
    Pages.Header(root, "Network")
    local ports = Ports()
    local senders, panels = {}, {}
    for i, protocol in ipairs(protocols) do
        local name = protocol[1]
        local row = UI.Panel(root, protocol[2], UI.Center, V(1640, 136), V(0, 420 - i * 150))
        panels[name] = row
        UI.Label(row, "Name", protocol[2], V(300, 100), V(-640, 0), 38).color = UI.colors.accent
        rows[name] = UI.Label(row, "Told", ports and "connecting…" or "no server: run scripts/run",
                              V(940, 100), V(20, 0), 32, Engine.TextAnchor.MiddleLeft)
        rows[name].color = UI.colors.ink
        UI.Button(row, "Send", "Send", V(180, 84), V(700, 0), UI.colors.cool, function()
            sends = sends + 1
            if senders[name] then senders[name]("hello " .. sends) end
        end)
    end
    if not ports then
        return
    end
    local picture = UI.Node(panels.http, "Picture", UI.Center,
                            V(90, 90), V(540, 0)):AddComponent(Engine.Image)
    picture.color = Engine.Color.New(1, 1, 1, 0)
    senders = {tcp = Tcp(ports.tcp), ws = WebSocket(ports.ws), kcp = Kcp(ports.kcp),
               binary = Binary(ports.binary), http = Http(ports.http, picture)}
    -- Say hello on every client at once; each row shows its answer.
    for name, send in pairs(senders) do
        send("hello from " .. name)
    end
end

function Page.Leave()
    if clients.pump then UpdateBeat:Remove(clients.pump) end
    if clients.kcp then clients.kcp:Close() end
    -- The text clients live on objects of their own, kept across scenes: they go with the page.
    if clients.tcp then
        clients.tcp:StopTcp()
        Engine.Object.Destroy(clients.tcp.sceneObject)
    end
    if clients.ws then Engine.Object.Destroy(clients.ws.sceneObject) end
    Network.listener = nil
    clients, rows = {}, {}
end

return Page
