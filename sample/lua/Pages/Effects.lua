-- The screen effects: a camera draws a small scene of lanterns through the effects pipeline,
-- and the buttons play the black flash, the radial blur, the camera shake, a blurred copy of the
-- screen behind a panel and the screen shattering like a pane of glass.
local Effects = {bare = true}

local V = Engine.Vector2.New

local world, blurred, falling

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

-- The shatter: a pane of glass pieces far off to the side of the scene, before a camera of its
-- own that draws over the scene's. GlassBreak scales the pane to fill that camera's view and gives
-- the pieces the screen as it was; the pieces' flight is ours, one tween that moves them all.
local function Shatter()
    if falling then falling:Kill() end
    local glass = Engine.SceneObject.New("Glass")
    glass.transform:SetParent(world.transform)
    glass.transform.localPosition = Engine.Vector3.New(100, 0, 0)
    local eye = Engine.SceneObject.New("GlassCamera")
    eye.transform:SetParent(glass.transform)
    eye.transform.localPosition = Engine.Vector3.New(0, 0, -10)
    local camera = eye:AddComponent(Engine.Camera)
    camera.fieldOfView, camera.depth = 60, 1
    camera.clearFlags = Engine.ClearFlags.Depth
    -- The pieces lie in the pane's x-z plane, a square from -1 to 1 with its z up the screen.
    local pane = Engine.SceneObject.New("Pane")
    pane.transform:SetParent(glass.transform)
    pane.transform.localEulerAngles = Engine.Vector3.New(-90, 0, 0)

    -- A grid of 8 x 5 cells, their inner corners moved a little, each cut into two triangles.
    local columns, rows, corners = 8, 5, {}
    for i = 0, columns do
        corners[i] = {}
        for j = 0, rows do
            local x, z = i / columns * 2 - 1, j / rows * 2 - 1
            if i > 0 and i < columns then x = x + (math.random() - 0.5) * 0.15 end
            if j > 0 and j < rows then z = z + (math.random() - 0.5) * 0.25 end
            corners[i][j] = {x, z}
        end
    end
    local pieces = {}
    local function Piece(a, b, c)
        local cx, cz = (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3
        local mesh = Engine.Mesh.New()
        local vertices, uvs = {}, {}
        for k, corner in ipairs({a, b, c}) do
            vertices[k] = Engine.Vector3.New(corner[1] - cx, 0, corner[2] - cz)
            uvs[k] = V((corner[1] + 1) / 2, (corner[2] + 1) / 2)
        end
        mesh.vertices = vertices
        mesh.uv = uvs -- after the vertices, which it gives their uvs
        mesh:SetTriangles({0, 1, 2})
        local piece = Engine.SceneObject.New("Piece")
        piece.transform:SetParent(pane.transform)
        piece.transform.localPosition = Engine.Vector3.New(cx, 0, cz)
        piece:AddComponent(Engine.MeshFilter).mesh = mesh
        piece:AddComponent(Engine.MeshRenderer)
        -- Away from the centre and towards the camera (the pane's -y), turning as it goes.
        pieces[#pieces + 1] = {transform = piece.transform, x = cx, z = cz,
                               dx = cx * (0.6 + math.random()), dz = cz * 0.5,
                               near = -2 - 3 * math.random(),
                               spin = Engine.Vector3.New((math.random() - 0.5) * 540, 0,
                                                         (math.random() - 0.5) * 540)}
    end
    for i = 0, columns - 1 do
        for j = 0, rows - 1 do
            local p, q, r, s = corners[i][j], corners[i + 1][j], corners[i + 1][j + 1], corners[i][j + 1]
            Piece(p, r, q)
            Piece(p, s, r)
        end
    end
    local breaker = pane:AddComponent(GlassBreak)
    breaker.camera = camera
    breaker.material = Load("glass", Engine.Material)
    breaker.isArtEdit = false

    -- They hang for a second, then burst outwards and fall for a second and a half; then the pane
    -- goes.
    local V3 = Engine.Vector3.New
    falling = Engine.Tween.To(function() return 0 end, function(t)
        local burst = math.max(0, t * 2.5 - 1) / 1.5
        for _, piece in ipairs(pieces) do
            piece.transform.localPosition = V3(piece.x + piece.dx * burst, piece.near * burst,
                                               piece.z + piece.dz * burst - 2.5 * burst * burst)
            piece.transform.localEulerAngles = V3(piece.spin.x * burst, 0, piece.spin.z * burst)
        end
    end, 1, 2.5)
    falling:OnComplete(function()
        Engine.Object.Destroy(glass)
        falling = nil
    end)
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
        {"Shatter", Shatter},
    }
    for i, effect in ipairs(effects) do
        UI.Button(root, effect[1], effect[1], V(320, 100), V((i - 3) * 360, -400),
                  UI.colors.accent, function()
                      effect[2]()
                      print("effects: " .. effect[1])
                  end)
    end
end

function Effects.Leave()
    if falling then
        falling:Kill()
        falling = nil
    end
    Engine.Object.Destroy(world)
    Engine.GraphicsSettings.renderPipelineAsset = nil
end

return Effects
