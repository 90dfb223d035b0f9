-- Builds a small screen from Lua alone: a title, a counter and a button that counts its clicks.
Screen = {}

local function Place(object, anchor, size, position)
    local layout = object:AddComponent(Engine.RectLayout)
    layout.anchorMin = anchor
    layout.anchorMax = anchor
    layout.sizeDelta = size
    layout.anchoredPosition = position
    return layout
end

local function Label(parent, name, text, size, position, fontSize)
    local object = Engine.SceneObject.New(name)
    object.transform:SetParent(parent.transform)
    Place(object, Engine.Vector2.New(0.5, 0.5), size, position)
    local label = object:AddComponent(Engine.Text)
    label.text = text
    label.fontSize = fontSize
    label.alignment = Engine.TextAnchor.MiddleCenter
    return label
end

function Screen.Build()
    local root = Engine.SceneObject.New("SampleCanvas")
    root:AddComponent(Engine.Canvas)

    local backdrop = Engine.SceneObject.New("Backdrop")
    backdrop.transform:SetParent(root.transform)
    local fill = backdrop:AddComponent(Engine.RectLayout)
    fill.anchorMin = Engine.Vector2.New(0, 0)
    fill.anchorMax = Engine.Vector2.New(1, 1)
    fill.sizeDelta = Engine.Vector2.New(0, 0)
    backdrop:AddComponent(Engine.Image).color = Engine.Color.New(0.12, 0.14, 0.22, 1)

    Label(root, "Title", "Corvane 示例", Engine.Vector2.New(800, 120), Engine.Vector2.New(0, 160), 64)
    local counter = Label(root, "Counter", "还没有点击", Engine.Vector2.New(800, 80),
                          Engine.Vector2.New(0, 20), 36)

    local button = Engine.SceneObject.New("CountButton")
    button.transform:SetParent(root.transform)
    Place(button, Engine.Vector2.New(0.5, 0.5), Engine.Vector2.New(360, 96), Engine.Vector2.New(0, -140))
    button:AddComponent(Engine.Image).color = Engine.Color.New(0.95, 0.55, 0.2, 1)
    local clicks = 0
    button:AddComponent(Engine.Button).onClick:AddListener(function()
        clicks = clicks + 1
        counter.text = "点击了 " .. clicks .. " 次"
        print("点击 " .. clicks)
    end)
    Label(button, "Caption", "点我", Engine.Vector2.New(360, 96), Engine.Vector2.New(0, 0), 40)
    return root
end
