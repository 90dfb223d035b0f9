-- The host calls Game.OnInitOK when the game may start.
Game = {}

function Game.OnInitOK()
    Screen.Build()
    print("Game.OnInitOK")
end

function Game.OnNativeMsg(text)
    print("native: " .. text)
end
