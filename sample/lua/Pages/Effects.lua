-- The screen effects: a camera draws a small scene of lanterns through the effects pipeline,
-- and the buttons play the black flash, the radial blur, the camera shake and a blurred copy of
-- the screen behind a panel.
local Effects = {bare = true}

local V = Engine.Vector2.New

local world, blurred

local function Load(name, type)
    return Corvane.LuaHelper.GetResManager():LoadAssetBundle("effects"):LoadAsset(name, type)
end

-- The scene: the dusk and a row of lanterns, seen by an orthographic camera 2.7 units high.
local function Scene()
    world = Engine.SceneObject.New("EffectsWorld")
    local eye = Engine.SceneObject.New("Camera")
    eye.transform:SetParent(world.transform)
    eye.tag = "MainCamera"
    eye.transform.localPosition = Engine.Vector3.New(0, 0, -10)
    local camera = eye:AddComponent(Engine.Camera)
    camera.orthographic = true
    camera.orthographicSize = 1.35
    camera.backgroundColor = Engine.Color.New(0.08, 0.09, 0.22, 1)
    local shake = eye:AddComponent(ShakeCamera)

    local sky = Engine.SceneObject.New("Sky")
    sky.transform:SetParent(world.transform)
    sky.transform.localScale = Engine.Vector3.New(1.5, 1.5, 1) -- wide enough for 20:9
    sky:AddComponent(Engine.SpriteRenderer).sprite = UI.Sprite("dusk")
    for i = -3, 3 do
        local lantern = Engine.SceneObject.New("Lantern" .. i)
        lantern.transform:SetParent(world.transform)
        lantern.transform.localPosition = Engine.Vector3.New(i * 0.55, 0.35 + (i % 2) * 0.2, -1)
        lantern.transform.localScale = Engine.Vector3.New(0.6, 0.6, 1)
        local renderer = lantern:AddComponent(Engine.SpriteRenderer)
        renderer.sprite = UI.Sprite("star")
        renderer.color = Engine.Color.New(1, 0.65 + 0.05 * i, 0.35, 1)
    end

    local controller = world:AddComponent(PostProcessController)
    controller.shakecamera = shake
    return controller
end

-- A backdrop over the whole screen whose picture is the scene, blurred, as behind a dialog.
local function BlurPanel(root)
    local panel = UI.Node(root, "Blurred", V(0, 0), V(0, 0), V(0, 0), V(1, 1))
    local image = panel:AddComponent(Engine.Image)
    image.raycastTarget = false -- the buttons stay in reach
    blurred = panel:AddComponent(SuperBlurBGImage)
    blurred.iterations = 4
    blurred.interpolation = 2
    blurred.myMat = Load("superblur", Engine.Material)
    local card = UI.Card(panel, "Dialog", "SuperBlurBGImage", V(760, 220), V(0, 60))
    UI.Label(card, "Caption", "The scene behind this card is a blurred copy\nof the screen", V(720, 120),
             V(0, -30), 32)
    panel:SetActive(false)
    return panel, image
end

function Effects.Build(root)
    Engine.GraphicsSettings.renderPipelineAsset = Load("pipeline", Engine.PipelineAsset)
    local controller = Scene()
    local panel = BlurPanel(root) -- under the header, which stays sharp
    Pages.Header(root, "Screen effects")

    local effects = {
        {"Flash", function() controller:DoPlayBlackEffect(1) end},
        {"Radial blur", function() controller:DoPlayVolumn(0, 0.4, 0.6) end},
        {"Shake", function() controller:shakeCamera(6, 0.6, 45) end},
        {"Blur behind", function()
            panel:SetActive(not panel.activeSelf)
            if panel.activeSelf then blurred:RenderTar() end
        end},
    }
    for i, effect in ipairs(effects) do
        UI.Button(root, effect[1], effect[1], V(320, 100), V((i - 2.5) * 360, -400),
                  UI.colors.accent, function()
                      effect[2]()
                      print("effects: " .. effect[1])
                  end)
    end
end

function Effects.Leave()
    Engine.Object.Destroy(world)
    Engine.GraphicsSettings.renderPipelineAsset = nil
end

return Effects
