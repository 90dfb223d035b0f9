-- Starts the story twice, plays the chapter "chapter" full screen and then as an overlay, with
-- variables from Lua, then the prologue from its start (with a nil and an empty label) and from a
-- label it lacks, and the skeletons that look left; prints each chapter's results. Every story
-- resource comes from the bundle "story".
Game = {}

local StorlitUtil = Corvane.Storlit.StorlitUtil

local function assetName(path)
    return (path:match("([^/]+)$"):gsub("%.[^.]*$", ""))
end

function Game.HostraLoadResource(path)
    local resources = Corvane.LuaHelper.GetResManager()
    local name = assetName(path)
    if path:match("%.png$") then return resources:LoadSpriteAsset("story", name) end
    local found
    resources:LoadPrefab("story", {name}, function(list) found = list[1] end)
    return found
end

function Game.HostraUnLoadResource(path)
    print("released " .. path)
end

function Game.ButtonClickCall() end

local function describe(results)
    local parts = {}
    for key, value in pairs(results) do parts[#parts + 1] = key .. "=" .. value end
    table.sort(parts)
    return table.concat(parts, " ")
end

local function play(label, overlay, variables, after)
    StorlitUtil.Play("chapter", label, overlay, variables, function(results)
        print((overlay and "overlay" or "chapter") .. " results " .. describe(results))
        after(results)
    end)
end

-- The prologue from its first line, twice, then from a label that it lacks, which cannot start.
local function prologues(after)
    StorlitUtil.Play("prologue", nil, false, {}, function(results)
        print("nil label results " .. describe(results))
        StorlitUtil.Play("prologue", "", false, {}, function(results)
            print("empty label results " .. describe(results))
            StorlitUtil.Play("prologue", "nowhere", false, {}, function()
                print("the unknown label played")
            end)
            Engine.Coroutine.Start(function()
                Engine.Coroutine.Step()
                Engine.Coroutine.Step()
                print("after the unknown label PLAYING=" .. tostring(StorlitUtil.PLAYING))
                after()
            end)
        end)
    end)
end

function Game.OnInitOK()
    Corvane.Storlit.InputPlayerNameUI.ON_CONFIRM_BUTTON_CLICK = function(button)
        local field = Corvane.Storlit.InputPlayerNameUI.PARENT:Find("Box/Field")
        local name = field.sceneObject:GetComponent(Engine.InputField).text
        Engine.Story.SetVariable("PlayerName", name)
        Engine.Story.HideUI("InputPlayerName")
    end
    StorlitUtil.Init(function()
        print("story ready")
        play("start", false, {Gold = 5, Guest = true}, function(results)
            play("overlay", true, {PlayerName = results.PlayerName}, function()
                -- After the overlay's loading panel has been seen.
                Engine.Coroutine.Start(function()
                    Engine.Coroutine.Wait(0.5)
                    prologues(function()
                        StorlitUtil.Play("look", nil, false, {}, function()
                            Engine.Application.Quit(5)
                        end)
                    end)
                end)
            end)
        end)
    end)
    -- Once by contract; a second call starts nothing and answers once the story has started.
    StorlitUtil.Init(function() print("story ready again") end)
end
