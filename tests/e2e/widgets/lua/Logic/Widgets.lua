-- The second page: the host's widgets, each in its tile. Those whose settings only a scene gives
-- come from templates of the bundle "widgets".
require "Logic.Kit"
Widgets = {}

local V2, C = Engine.Vector2.New, Kit.Colour
local green, blue, gold, white = C(0.2, 0.8, 0.3), C(0.2, 0.4, 0.95), C(0.95, 0.7, 0.2), C(0.9, 0.9, 0.9)
local colours = {gold, blue, green, C(0.8, 0.3, 0.6), white}

--- A ring of `size` pixels whose band is `width` wide, white on clear.
local function RingSprite(size, width)
    local texture = Engine.Texture.New(size, size)
    local middle, outer = (size - 1) / 2, size / 2
    for y = 0, size - 1 do
        for x = 0, size - 1 do
            local d = math.sqrt((x - middle) ^ 2 + (y - middle) ^ 2)
            texture:SetPixel(x, y, (d <= outer and d >= outer - width) and C(1, 1, 1) or C(1, 1, 1, 0))
        end
    end
    texture:Apply()
    return Engine.Sprite.Create(texture)
end

--- Copies the template `name` of the bundle into `tile`.
local function FromBundle(tile, name, position)
    local made
    Corvane.LuaHelper.GetResManager():LoadPrefab("widgets", {name}, function(assets)
        made = Engine.Object.Instantiate(assets[1])
        made.transform:SetParent(tile.transform)
        made.transform.anchoredPosition = position or V2(0, -14)
    end)
    return made
end

local function Radar(page)
    local tile = Kit.Tile(page, 1, "RadarMap")
    local object = Kit.Rect(tile, "Radar", V2(0, -14), V2(160, 160))
    local chart = object:AddComponent(RadarMap)
    chart.Radius = 70
    chart.Split = 3
    chart.color = C(0.2, 0.4, 0.95, 0.8)
    chart:SetData({1, 0.6, 0.8, 0.4, 0.9, 0.7})
end

local function Ring(page)
    local tile = Kit.Tile(page, 2, "AnnularSlider")
    local sprite = RingSprite(128, 18)
    local back = Kit.Box(tile, "Track", V2(0, -14), V2(160, 160), C(0.3, 0.3, 0.35))
    back:GetComponent(Engine.Image).sprite = sprite
    local object, _, fill = Kit.Box(tile, "Ring", V2(0, -14), V2(160, 160), gold)
    fill.sprite = sprite
    fill.type = Engine.Image.Type.Filled
    local handle, handleRect = Kit.Box(object, "Handle", V2(0, 0), V2(26, 26), white)
    local slider = object:AddComponent(AnnularSlider)
    slider.FillImage = fill
    slider.HandleRect = handleRect
    slider.Radius = 71
    slider.Value = 0.3
    slider.OnValueChanged:AddListener(function(value)
        print(string.format("AnnularSlider %.2f", value))
    end)
end

local function Snapping(page)
    local tile = Kit.Tile(page, 3, "PeltoScrollView")
    local view, scroll, content = Kit.ScrollView(tile, "Snap", V2(0, -14), V2(280, 170), PeltoScrollView)
    content.anchorMin, content.anchorMax, content.pivot = V2(0, 0.5), V2(0, 0.5), V2(0, 0.5)
    content.sizeDelta = V2(800, 120)
    local group = content.sceneObject:AddComponent(Engine.HorizontalLayoutGroup)
    group.spacing = 10
    group.childControlWidth = false
    group.childForceExpandWidth = false
    group.childAlignment = Engine.TextAnchor.MiddleLeft
    for i = 1, 6 do
        local node = Kit.Box(content.sceneObject, "Node" .. i, V2(0, 0), V2(100, 120), colours[(i - 1) % 4 + 1])
        Kit.Label(node, tostring(i), 32, C(0.1, 0.1, 0.1))
    end
    scroll.vertical = false
    scroll.nodeSize = V2(100, 120)
    local _, center = Kit.Rect(view, "Center", V2(0, 0), V2(2, 2))
    scroll.center = center
    scroll:SetLuaCallBack(function(node, done)
        if done then print("PeltoScrollView chose " .. node) end
    end)
    scroll:ToAppointNode(3, true)
end

local function Carousel(page)
    local tile = Kit.Tile(page, 4, "GalleryUI")
    local view, scroll, content = Kit.ScrollView(tile, "Gallery", V2(-140, -14), V2(280, 170))
    view:GetComponent(Engine.RectLayout).pivot = V2(0, 0.5)
    content.anchorMin, content.anchorMax, content.pivot = V2(0, 0.5), V2(0, 0.5), V2(0, 0.5)
    scroll.vertical = false
    view:SetActive(false)
    local gallery = view:AddComponent(GalleryUI)
    gallery.scrollRect = scroll
    gallery.contentRect = content
    view:SetActive(true)
    for i = 1, 5 do
        local card, layout = Kit.Box(content.sceneObject, "Card", V2(0, 0), V2(110, 150), colours[i])
        layout.anchorMin, layout.anchorMax = V2(0, 0.5), V2(0, 0.5)
        Kit.Label(card, tostring(i - 1), 36, C(0.1, 0.1, 0.1))
    end
    gallery.ItemRender = function(index) print("GalleryUI centre " .. index) end
    gallery.DEFAULT_CENTER_INDEX = -1
    gallery:RefreshScrollView()
end

local function Pages(page)
    local tile = Kit.Tile(page, 5, "AutoAdsorptionScrollView")
    local view, scroll, content = Kit.ScrollView(tile, "Pages", V2(0, -14), V2(280, 170))
    scroll.vertical = false
    scroll.inertia = false
    scroll.movementType = Engine.ScrollRect.MovementType.Unrestricted
    content.sizeDelta = V2(280 * 4, 170)
    for i = 1, 4 do
        local box, layout = Kit.Box(content.sceneObject, "Page" .. i, V2(0, 0), V2(260, 150), colours[i])
        layout.anchorMin, layout.anchorMax = V2(0, 0.5), V2(0, 0.5)
        layout.anchoredPosition = V2(280 * (i - 0.5), 0)
        Kit.Label(box, "第 " .. i .. " 页", 32, C(0.1, 0.1, 0.1))
    end
    view:SetActive(false)
    local strip = view:AddComponent(AutoAdsorptionScrollView)
    strip.content = content.sceneObject
    view:SetActive(true)
    strip:SubscribeCallback(function(index) print("AutoAdsorptionScrollView page " .. index) end)
end

local function Helpers(page)
    local tile = Kit.Tile(page, 8, "DelayDisplay PreferredText LinkOpener")
    FromBundle(tile, "Helpers")
end

--- A timeline whose clip slides a bar to the right; shown, it plays backwards from its end.
local function Timeline(page)
    local tile = Kit.Tile(page, 9, "TimelineItem")
    Corvane.LuaHelper.GetResManager():LoadPrefab("widgets", {"Timeline"}, function(assets)
        local made = Engine.Object.Instantiate(assets[1])
        made.transform:SetParent(tile.transform)
        made.transform.anchoredPosition = V2(0, -14)
        Widgets.timeline = made:GetComponent(TimelineItem)
    end)
end

--- The page is on screen.
function Widgets.Shown()
    Widgets.timeline:SetTimeLineSpeed(-1)
end

function Widgets.Build(page)
    Radar(page)
    Ring(page)
    Snapping(page)
    Carousel(page)
    Pages(page)
    -- Its snap moves the content's local x, which scenes give an origin on the view's left edge.
    FromBundle(Kit.Tile(page, 6, "LeftAndRightInfiniteImageSroll"), "Recycler", V2(-140, -14))
    FromBundle(Kit.Tile(page, 7, "SlidingSelect"), "Sliding")
    Helpers(page)
    Timeline(page)
end

return Widgets
