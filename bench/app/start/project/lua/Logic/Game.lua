Game = {}

function Game.OnInitOK()
    print("OnInitOK at frame " .. Engine.Time.frameCount)
    Engine.Application.Quit(0)
end
