Game = {status = 3}

function Game.Channel()
    return "e2e"
end
