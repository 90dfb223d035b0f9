Game = {}
function Game.OnInitOK() end
-- The click sounds that the buttons ask for, handed to the page.
function Game.ButtonClickCall(path)
    if Heard then Heard(path) end
end
