require "Logic.Game"

function Main() end
