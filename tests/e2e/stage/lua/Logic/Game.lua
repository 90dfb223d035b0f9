-- Plays the chapters "overlaps", "tints" and "failing" in turn, prints each one's results and
-- what lives of the pictures after them, and quits with 5. Every story resource comes from the
-- bundle "story"; the last picture that each path gave is kept in `given`.
Game = {}

local StorlitUtil = Corvane.Storlit.StorlitUtil
local given = {}

local function assetName(path)
    return (path:match("([^/]+)$"):gsub("%.[^.]*$", ""))
end

function Game.HostraLoadResource(path)
    local resources = Corvane.LuaHelper.GetResManager()
    local name = assetName(path)
    if path:match("%.png$") then
        given[path] = resources:LoadSpriteAsset("story", name)
        return given[path]
    end
    -- A template shares its name with the model that it shows.
    local kind = path:match("%.template$") and Engine.SceneObject or Engine.Object
    return resources:LoadAssetBundle("story"):LoadAsset(name, kind)
end

function Game.HostraUnLoadResource(path)
    print("released " .. path)
end

function Game.ButtonClickCall() end

local function alive(object)
    return tostring(object ~= nil and Engine.Object.IsAlive(object))
end

local function play(chapters, index)
    local chapter = chapters[index]
    if not chapter then
        Engine.Coroutine.Start(function()
            Engine.Coroutine.Wait(3)  -- for a look at the game screen
            Engine.Application.Quit(5)
        end)
        return
    end
    print("playing " .. chapter)
    StorlitUtil.Play(chapter, "start", false, {}, function(results)
        print(chapter .. " ended " .. tostring(results.Done) .. ": portrait alive " ..
              alive(Portrait) .. ", same as the chapter's " ..
              tostring(given["Assets/Story/ren.png"] == Portrait) .. ", room alive " ..
              alive(given["Assets/Story/room.png"]))
        play(chapters, index + 1)
    end)
end

function Game.OnInitOK()
    Corvane.LuaHelper.GetResManager():LoadAssetBundle("art")  -- Pip's glow
    StorlitUtil.Init(function() play({"overlaps", "tints", "failing"}, 1) end)
end
