local cjson = require "cjson"
require "Logic.Game"

function Main()
    local Util = Corvane.Util
    local reply = cjson.decode('{"名字": "小明", "level": 3}')
    print("decoded " .. reply["名字"] .. " " .. Util.Int(reply.level + 0.5))
    print("digest " .. Util.md5("Corvane"))
    Util.SaveFile("saved.json", Util.luatableToJSON({channel = Util.CallMethod("Game", "Channel")[1]}))
    print("saved " .. Util.LoadFile("saved.json"))
    require "Sealed"
    local frames = 0
    UpdateBeat:Add(function()
        frames = frames + 1
        if frames == 5 then Engine.Application.Quit(Game.status) end
    end)
end
