-- Small helpers that build UI from Lua: every page is laid out on a 1920 x 1080 canvas that
-- scales to the screen, keeping the whole of that area visible whatever the aspect.
UI = {}

UI.Center = Engine.Vector2.New(0.5, 0.5)
UI.Top = Engine.Vector2.New(0.5, 1)
UI.Bottom = Engine.Vector2.New(0.5, 0)

UI.colors = {
    ink = Engine.Color.New(0.96, 0.95, 0.98, 1),
    dim = Engine.Color.New(0.70, 0.68, 0.80, 1),
    band = Engine.Color.New(0.08, 0.07, 0.16, 0.85),
    card = Engine.Color.New(0.16, 0.14, 0.28, 0.92),
    accent = Engine.Color.New(0.98, 0.62, 0.36, 1),
    cool = Engine.Color.New(0.36, 0.70, 0.92, 1),
    good = Engine.Color.New(0.45, 0.85, 0.55, 1),
}

local sprites = {}

-- A picture of the art bundle, by name; loaded once.
function UI.Sprite(name)
    if not sprites[name] then
        sprites[name] = Corvane.LuaHelper.GetResManager():LoadSpriteAsset("art", name)
    end
    return sprites[name]
end

-- A canvas for a page, with the dusk behind it unless `bare` (when a camera draws the backdrop).
function UI.Root(name, bare)
    local root = Engine.SceneObject.New(name)
    root:AddComponent(Engine.Canvas)
    local scaler = root:AddComponent(Engine.CanvasScaler)
    scaler.uiScaleMode = Engine.CanvasScaler.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Engine.Vector2.New(1920, 1080)
    -- Wider than 16:9 matches the height, narrower the width, so nothing of 1920 x 1080 is cut.
    scaler.matchWidthOrHeight = Engine.Screen.width * 9 >= Engine.Screen.height * 16 and 1 or 0
    if bare then
        return root
    end
    local sky = UI.Node(root, "Sky", Engine.Vector2.New(0, 0), Engine.Vector2.New(0, 0),
                        Engine.Vector2.New(0, 0), Engine.Vector2.New(1, 1))
    sky:AddComponent(Engine.Image).sprite = UI.Sprite("dusk")
    return root
end

-- An object with a layout: anchored at `anchor` (to `anchorMax` when it stretches).
function UI.Node(parent, name, anchor, size, position, anchorMax)
    local object = Engine.SceneObject.New(name)
    object.transform:SetParent(parent.transform)
    local layout = object:AddComponent(Engine.RectLayout)
    layout.anchorMin = anchor
    layout.anchorMax = anchorMax or anchor
    layout.sizeDelta = size
    layout.anchoredPosition = position
    return object
end

-- A rounded panel of one colour.
function UI.Panel(parent, name, anchor, size, position, color)
    local object = UI.Node(parent, name, anchor, size, position)
    local image = object:AddComponent(Engine.Image)
    image.sprite = UI.Sprite("panel")
    image.type = Engine.Image.Type.Sliced
    image.color = color or UI.colors.card
    return object, image
end

function UI.Label(parent, name, text, size, position, fontSize, alignment, anchor)
    local object = UI.Node(parent, name, anchor or UI.Center, size, position)
    local label = object:AddComponent(Engine.Text)
    label.text = text
    label.fontSize = fontSize or 32
    label.color = UI.colors.ink
    label.alignment = alignment or Engine.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return label
end

-- A panel that calls onClick when tapped; gives the object and its caption.
function UI.Button(parent, name, caption, size, position, color, onClick, anchor)
    local object = UI.Panel(parent, name, anchor or UI.Center, size, position, color)
    local label = UI.Label(object, "Caption", caption, size, Engine.Vector2.New(0, 0),
                           math.min(40, math.floor(size.y * 0.45)))
    label.color = Engine.Color.New(0.10, 0.08, 0.16, 1)
    object:AddComponent(Engine.Button).onClick:AddListener(onClick)
    return object, label
end

-- A titled card that pages group their parts in.
function UI.Card(parent, name, title, size, position)
    local card = UI.Panel(parent, name, UI.Center, size, position)
    UI.Label(card, "Title", title, Engine.Vector2.New(size.x - 40, 60),
             Engine.Vector2.New(0, size.y / 2 - 40), 34).color = UI.colors.accent
    return card
end
