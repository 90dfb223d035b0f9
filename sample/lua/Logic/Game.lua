-- The host calls Game.OnInitOK when the game may start, and Game.OnNativeMsg with each message
-- from the platform's native side.
Game = {}

function Game.OnInitOK()
    -- The start scene's update screen has done its work: the pages draw from here on.
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    Pages.Show("Title")
end

function Game.OnNativeMsg(text)
    print("native message: " .. text)
    if Pages.current and Pages.current.OnNativeMsg then
        Pages.current.OnNativeMsg(text)
    end
end

-- The host calls this with a control's sound effect name at each tap of a QN.JButton, a
-- PointerClick or a form control; the sample has no sounds, so it only notes the tap.
function Game.ButtonClickCall(sound)
end

-- What the sound components of the content ask for; the sample has no voices, so it notes them.
local Sound = Corvane.SoundOperationType
Corvane.SoundOperation.RegisterFunction(Sound.PlayVoice, function(id)
    print("sound: voice " .. id)
end)
Corvane.SoundOperation.RegisterFunction(Sound.PlayVoiceType, function(kind, character)
    print("sound: voice of type " .. kind .. " for character " .. character)
end)

-- The story engine's way to the content, on Game.
require "Logic.Novel"
