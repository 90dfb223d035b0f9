-- The host calls Network.OnSocket with each binary message and connection event, and
-- Network.Unload when it shuts down. A page that speaks binary messages sets Network.listener.
Network = {}

function Network.OnSocket(code, buffer)
    if Network.listener then
        Network.listener(code, buffer)
    end
end

function Network.Unload()
    Network.listener = nil
end
