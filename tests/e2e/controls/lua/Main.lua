-- Controls at their edges on a 2400 × 1080 screen: a fitted background widened by its fix,
-- buttons that destroy themselves from each of their hooks, a list under two fingers, a button
-- switched off and on under a finger, and a screenshot whose component goes in the frame of its
-- request. What each one did is logged.
local V2 = Engine.Vector2.New
local function Colour(r, g, b) return Engine.Color.New(r, g, b, 1) end

local function Rect(parent, name, position, size)
    local object = Engine.SceneObject.New(name)
    local layout = object:AddComponent(Engine.RectLayout)
    object.transform:SetParent(parent.transform)
    layout.sizeDelta = size
    layout.anchoredPosition = position
    return object, layout
end

local function Box(parent, name, position, size, colour)
    local object, layout = Rect(parent, name, position, size)
    object:AddComponent(Engine.Image).color = colour
    return object, layout
end

local function Later(seconds, step)
    Engine.Coroutine.Start(function()
        Engine.Coroutine.Wait(seconds)
        step()
    end)
end

-- The sounds asked for: none may be asked for without a path.
local sounds = {}
function Heard(path)
    sounds[#sounds + 1] = path == nil and "nil" or path
end

local function Background()
    local back = Engine.SceneObject.New("Back")
    back:AddComponent(Engine.Canvas)
    local object, layout = Box(back, "Background", V2(0, 0), V2(0, 0), Colour(0.1, 0.6, 0.6))
    layout.anchorMin = V2(0, 0)
    layout.anchorMax = V2(1, 1)
    local fitter = object:AddComponent(Engine.AspectRatioFitter)
    fitter.aspectMode = Engine.AspectRatioFitter.AspectMode.FitInParent
    fitter.aspectRatio = 16 / 9
    object:AddComponent(ResolutionBGFix)
    Later(0.5, function()
        print(string.format("background %d x %d", layout.sizeDelta.x, layout.sizeDelta.y))
    end)
end

-- Each button destroys itself, at once, from one of its hooks; `after` says what it then did.
local function Buttons(front)
    local hooks = {
        {"tutorial", function(b, die) b:SetTutoCallback(die); b:SetOnClickLuaCallback(die) end},
        {"addition", function(b, die) b.AddtionAction = die; b:SetOnClickLuaCallback(die) end},
        {"replacement", function(b, die)
            b:ReplaceActionWithLuaFunc(die, false); b:SetOnClickLuaCallback(die) end},
        {"click", function(b, die) b:SetOnClickLuaCallback(die); b:SetAfterClickCall(die) end},
        {"down", function(b, die)
            b:SetOnTouchDownActionLuaCallback(die); b:SeOnTouchUpActionLuaCallback(die) end},
        {"up", function(b, die) b:SeOnTouchUpActionLuaCallback(die); b:SetOnClickLuaCallback(die) end},
        {"after click", function(b, die)
            b:SetOnClickLuaCallback(function() end); b:SetAfterClickCall(die) end},
        {"drag start", function(b, die)
            b:SetOnDragStartLuaCallback(die); b:SetOnDragingLuaCallback(die) end},
    }
    for i, hook in ipairs(hooks) do
        local object = Box(front, "Button " .. hook[1], V2(-1000 + 200 * (i - 1), 400), V2(150, 150),
                           Colour(0.9, 0.7, 0.2))
        local button = object:AddComponent(QN.JButton)
        local calls = 0
        hook[2](button, function()
            calls = calls + 1
            if calls > 1 then print("button " .. hook[1] .. " went on after it was destroyed") end
            if Engine.Object.IsAlive(object) then Engine.Object.DestroyImmediate(object) end
        end)
        Later(4, function()
            print(string.format("button %s: %d call%s, %s", hook[1], calls, calls == 1 and "" or "s",
                                Engine.Object.IsAlive(object) and "alive" or "gone"))
        end)
    end
end

-- A list of 1200 under a view of 400, with two buttons side by side in it.
local function List(front)
    local viewObject = Box(front, "List", V2(-600, -100), V2(400, 400), Colour(0.2, 0.2, 0.3))
    local view = viewObject:AddComponent(Engine.ScrollRect)
    local _, content = Rect(viewObject, "Content", V2(0, 0), V2(400, 1200))
    for i = 0, 5 do
        Box(content.sceneObject, "Stripe", V2(0, -500 + 200 * i), V2(400, 100),
            i % 2 == 0 and Colour(0.9, 0.3, 0.5) or Colour(0.3, 0.8, 0.4))
    end
    view.content = content
    view.horizontal = false
    view.inertia = false
    view.movementType = Engine.ScrollRect.MovementType.Unrestricted
    for i, x in ipairs({-100, 100}) do
        Box(content.sceneObject, "Item " .. i, V2(x, 0), V2(150, 150), Colour(0.9, 0.9, 0.9))
            :AddComponent(QN.JButton)
    end
    Later(4, function() print(string.format("list at %d", content.anchoredPosition.y)) end)
end

-- A white button that a press tints, shrinks and lowers; switched off and on while it is held.
local function Switched(front)
    local object = Box(front, "Switched", V2(300, -100), V2(300, 300), Colour(1, 1, 1))
    local button = object:AddComponent(QN.JButton)
    button.DoScale = true
    button.offset = Engine.Vector3.New(0, -40, 0)
    local ups, clicks = 0, 0
    button:SetOnTouchDownActionLuaCallback(function()
        print("switched pressed")
        Later(0.2, function() button:TutoDisable(); print("switched off") end)
        Later(0.5, function() button:TutoEnable(); print("switched on") end)
    end)
    button:SeOnTouchUpActionLuaCallback(function() ups = ups + 1 end)
    button:SetOnClickLuaCallback(function() clicks = clicks + 1 end)
    Later(4, function() print(string.format("switched: %d up, %d click", ups, clicks)) end)
end

-- A screenshot asked for and its component destroyed in the same frame.
local function Screenshot(front)
    local object = Rect(front, "Shot", V2(900, -300), V2(200, 100))
    local shot = Engine.SceneObject.New("Screenshot"):AddComponent(GaussianScreenshot)
    shot.img = object:AddComponent(Engine.Image)
    Later(0.5, function()
        shot:startSetImage(function() print("the screenshot called back") end)
        Engine.Object.Destroy(shot)
    end)
    Later(2, function() print("screenshot quiet") end)
end

-- Only a camera, with a second one routed into a texture by a template's component, which goes
-- after a second: the screen stays the first camera's.
local function CameraScene()
    local main = Engine.SceneObject.New("Main Camera"):AddComponent(Engine.Camera)
    main.backgroundColor = Colour(0.2, 0.2, 0.6)
    Corvane.LuaHelper.GetResManager():LoadPrefab("camera", {"CameraSprite"}, function(assets)
        local made = Engine.Object.Instantiate(assets[1])
        Later(1, function()
            -- Scripts cannot name its type: it is found by what it says it is.
            for _, each in ipairs(made:GetComponents(Engine.Component)) do
                if tostring(each):find("CameraRenderToSprite", 1, true) then
                    Engine.Object.Destroy(each)
                    print("camera sprite destroyed")
                end
            end
        end)
    end)
end

function Main()
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    if os.getenv("CONTROLS_SCENE") == "camera" then
        CameraScene()
        print("ready")
        return
    end
    Background()
    local front = Engine.SceneObject.New("Front")
    front:AddComponent(Engine.Canvas)
    List(front)  -- its content reaches up behind the buttons
    Buttons(front)
    Switched(front)
    Screenshot(front)
    Later(4.5, function() print("sounds: " .. table.concat(sounds, ",")) end)
    print("ready")
end
