-- The host's UI controls, each in a card: the extended button, two sliders, the radar chart and
-- the card gallery.
local Widgets = {}

local V = Engine.Vector2.New

local function Buttons(root)
    local card = UI.Card(root, "Buttons", "QN.JButton", V(560, 380), V(-640, 150))
    local told = UI.Label(card, "Told", "Tap or hold the lantern", V(520, 60), V(0, -130), 30)
    told.color = UI.colors.dim
    local object = UI.Node(card, "Lantern", UI.Center, V(160, 160), V(0, 10))
    local image = object:AddComponent(Engine.Image)
    image.sprite = UI.Sprite("star")
    image.color = UI.colors.accent
    local button = object:AddComponent(QN.JButton)
    button.DoScale = true  -- it shrinks a little while pressed
    button.DoColor = false -- and keeps its own colour
    local taps = 0
    button:SetOnClickLuaCallback(function()
        taps = taps + 1
        told.text = "Tapped " .. taps .. (taps == 1 and " time" or " times")
        print("widgets: lantern tapped " .. taps)
    end)
    button:SetOnLongPressDownLuaCallback(function()
        told.text = "Held: the lantern glows"
        image.color = UI.colors.good
    end)
end

-- The lantern's voices: a template whose two sound components speak as the page opens.
local function Voices(root)
    local resources = Corvane.LuaHelper.GetResManager()
    local voices = resources:LoadAssetBundle("art"):LoadAsset("voices", Engine.SceneObject)
    Engine.Object.Instantiate(voices).transform:SetParent(root.transform)
end

-- A bar slider: a track, its fill and a knob, as the engine's Slider wants them.
local function Bar(parent)
    local told = UI.Label(parent, "BarTold", "", V(240, 50), V(-130, 100), 28)
    told.color = UI.colors.dim
    local object = UI.Node(parent, "Bar", UI.Center, V(440, 36), V(0, 50))
    local _, track = UI.Panel(object, "Track", UI.Center, V(440, 20), V(0, 0),
                              Engine.Color.New(1, 1, 1, 0.15))
    local fill = UI.Node(object, "Fill", V(0, 0), V(0, 0), V(0, 0), V(0, 1))
    local image = fill:AddComponent(Engine.Image)
    image.sprite, image.type, image.color = UI.Sprite("panel"), Engine.Image.Type.Sliced, UI.colors.cool
    local knob = UI.Node(object, "Knob", V(0, 0.5), V(44, 44), V(0, 0))
    knob:AddComponent(Engine.Image).sprite = UI.Sprite("glow")
    local slider = object:AddComponent(PeltoSlider)
    slider.fillRect = fill:GetComponent(Engine.RectLayout)
    slider.handleRect = knob:GetComponent(Engine.RectLayout)
    slider:SetLuaCallBack(function(value)
        told.text = string.format("Bar %.0f%%", value * 100)
        print(string.format("widgets: bar at %.2f", value))
    end)
    slider.value = 0.4
    return track
end

-- A ring slider: drag round the ring to fill it.
local function Ring(parent)
    local told = UI.Label(parent, "RingTold", "", V(240, 50), V(130, 100), 28)
    told.color = UI.colors.dim
    local object = UI.Node(parent, "Ring", UI.Center, V(200, 200), V(0, -75))
    local back = UI.Node(object, "Back", UI.Center, V(200, 200), V(0, 0))
    local image = back:AddComponent(Engine.Image)
    image.sprite, image.color = UI.Sprite("ring"), Engine.Color.New(1, 1, 1, 0.15)
    local fill = UI.Node(object, "Fill", UI.Center, V(200, 200), V(0, 0))
    local fillImage = fill:AddComponent(Engine.Image)
    fillImage.sprite, fillImage.color = UI.Sprite("ring"), UI.colors.accent
    fillImage.type, fillImage.fillMethod = Engine.Image.Type.Filled, Engine.Image.FillMethod.Radial360
    local handle = UI.Node(object, "Handle", UI.Center, V(40, 40), V(0, 0))
    handle:AddComponent(Engine.Image).sprite = UI.Sprite("glow")
    local ring = object:AddComponent(AnnularSlider)
    ring.FillImage = fillImage
    ring.HandleRect = handle:GetComponent(Engine.RectLayout)
    ring.Radius = 86
    ring.MaxValue, ring.WholeNumbers = 12, true
    ring.OnValueChanged:AddListener(function(value)
        told.text = "Ring " .. math.floor(value) .. " of 12"
        print("widgets: ring at " .. math.floor(value))
    end)
    ring.Value = 5
end

local function Sliders(root)
    local card = UI.Card(root, "Sliders", "PeltoSlider, AnnularSlider", V(560, 380), V(0, 150))
    Bar(card)
    Ring(card)
end

local function Radar(root)
    local card = UI.Card(root, "Radar", "RadarMap", V(560, 380), V(640, 150))
    local object = UI.Node(card, "Chart", UI.Center, V(260, 260), V(0, -20))
    local chart = object:AddComponent(RadarMap)
    chart.color = Engine.Color.New(0.36, 0.70, 0.92, 0.75)
    chart.LineColor = Engine.Color.New(1, 1, 1, 0.35)
    chart.Radius = 120
    chart.SideCount = 6
    chart:SetData({0.9, 0.6, 0.8, 0.4, 0.7, 0.5})
    UI.Button(card, "Shuffle", "Shuffle", V(160, 60), V(180, -145), UI.colors.cool, function()
        local values = {}
        for i = 1, 6 do values[i] = 0.25 + math.random() * 0.75 end
        chart:SetData(values, true)
        print("widgets: radar shuffled")
    end)
end

-- A carousel of cards: the centre one is full size, its neighbours smaller.
local function Gallery(root)
    local card = UI.Card(root, "Gallery", "GalleryUI", V(1840, 420), V(0, -300))
    local view = UI.Node(card, "View", UI.Center, V(1760, 330), V(0, -30))
    view:GetComponent(Engine.RectLayout).pivot = V(0, 0.5)
    view:GetComponent(Engine.RectLayout).anchoredPosition = V(-880, -30)
    view:AddComponent(Engine.RectMask)
    local content = UI.Node(view, "Content", V(0, 0.5), V(0, 330), V(0, 0))
    content:GetComponent(Engine.RectLayout).pivot = V(0, 0.5)
    local scroll = view:AddComponent(Engine.ScrollRect)
    scroll.content = content:GetComponent(Engine.RectLayout)
    scroll.vertical = false
    view:SetActive(false) -- the carousel wakes with its settings
    local gallery = view:AddComponent(GalleryUI)
    gallery.scrollRect = scroll
    gallery.contentRect = scroll.content
    view:SetActive(true)
    local names = {"Dawn", "Tea", "Market", "Rain", "Lanterns", "Night", "Stars"}
    for i, name in ipairs(names) do
        local panel, image = UI.Panel(content, name, V(0, 0.5), V(170, 280), V(0, 0))
        image.color = Engine.Color.New(0.30 + i * 0.08, 0.35, 0.75 - i * 0.06, 1)
        UI.Label(panel, "Name", name, V(160, 60), V(0, -100), 28)
    end
    gallery.ItemRender = function(index)
        print("widgets: gallery centred on " .. names[index + 1])
    end
    gallery:RefreshScrollView()
end

function Widgets.Build(root)
    Pages.Header(root, "Widgets")
    Buttons(root)
    Voices(root)
    Sliders(root)
    Radar(root)
    Gallery(root)
end

return Widgets
