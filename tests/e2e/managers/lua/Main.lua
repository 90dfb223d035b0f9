-- Opens the login panel from its bundle under the UI camera and hears its life; its button plays
-- the music, clears memory so that an asset that nothing holds is gone, and closes the panel. A
-- download on the worker thread reports its speed to the debug view.
LoginPanel = {}
function LoginPanel.Awake(panel) print("LoginPanel awake " .. panel.name) end
function LoginPanel.Start() print("LoginPanel start") end

local rm, sm, pm

local function PlayMusic()
    rm:LoadAssetBundle("resources")
    sm:PlayBacksound("bgm/main_theme", sm:CanPlayBackSound())
    local source = Engine.SceneObject.Find("GameManager"):GetComponent(Engine.AudioSource)
    print("music " .. source.clip.name .. " playing " .. tostring(source.isPlaying))
end

local function ClearMemory()
    local function exists(name) return tostring(rm:IsAssetExist("memory", name, "Engine.Sprite")) end
    local pic = rm:LoadSpriteAsset("memory", "pic")
    Kept = rm:LoadSpriteAsset("memory", "kept")
    print("before clearing: pic " .. exists("pic") .. " kept " .. exists("kept"))
    pic = nil
    collectgarbage()
    Corvane.Util.StartClearMemoryCoroutine(function()
        print("after clearing: pic " .. exists("pic") .. " kept " .. exists("kept"))
        pm:ClosePanel("Login")
    end)
end

local function Download()
    local manager = Engine.SceneObject.Find("GameManager"):AddComponent(Corvane.ThreadManager)
    local event = ThreadEvent.New()
    event.Key = "UpdateDownload"
    event.evParams = {Corvane.NativeCenter.Instance:ReadMeta("WEB_URL") .. "/patch/Android/files.txt",
                      Corvane.Util.DataPath .. "files-again.txt"}
    manager:AddEvent(event, function(data)
        -- The debug view shows the path from here on.
        if data.evName == "UpdateDownload" then print("download done") end
    end)
end

function Main()
    -- The built-in update screen covers the screen until the game puts it away.
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    rm = Corvane.LuaHelper.GetResManager()
    sm = Corvane.LuaHelper.GetSoundManager()
    pm = Corvane.LuaHelper.GetPanelManager()
    local camera = Engine.SceneObject.New("UICamera")
    camera:AddComponent(Engine.Canvas)
    camera.tag = "GuiCamera"
    -- The debug view, as the game's scenes place it.
    Corvane.LuaHelper.GetResManager():LoadPrefab("debug", {"DebugConsole"}, function(assets)
        Engine.Object.Instantiate(assets[1])
    end)
    Download()
    pm:CreatePanel("Login", function(panel)
        print("panel made " .. panel.name)
        local ok = Corvane.Util.Child(panel, "Ok")
        panel:GetComponent(Corvane.LuaBehaviour):AddClick(ok, function(go)
            print("clicked " .. go.name)
            PlayMusic()
            ClearMemory()
        end)
    end)
end
