-- The first page: the host's controls and adapters, each in its tile, each telling the log what
-- it heard.
require "Logic.Kit"
Controls = {}

local V2, C = Engine.Vector2.New, Kit.Colour
local green, blue, gold = C(0.2, 0.8, 0.3), C(0.2, 0.4, 0.95), C(0.95, 0.7, 0.2)

local function Button(page)
    local tile = Kit.Tile(page, 1, "QN.JButton")
    local object, _, image = Kit.Box(tile, "Button", V2(0, -10), V2(200, 90), gold)
    local label = Kit.Label(object, "按我", 28, C(0.1, 0.1, 0.1))
    local button = object:AddComponent(QN.JButton)
    button:SetOnClickLuaCallback(function()
        image.color = green
        label.text = "clicked"
        print("JButton clicked")
    end)
    button:SetOnLongPressDownLuaCallback(function() print("JButton long press") end)
end

local function Adapters(page)
    local tile = Kit.Tile(page, 2, "PointerClick / PeltoUIDrag")
    local click, _, clickImage = Kit.Box(tile, "Click", V2(-70, -10), V2(120, 120), gold)
    Kit.Label(click, "click", 22, C(0.1, 0.1, 0.1))
    click:AddComponent(Corvane.Scripts.Utility.PointerClick):SetOnClickLuaCallback(function()
        clickImage.color = blue
        print("PointerClick clicked")
    end)
    local drag, _, dragImage = Kit.Box(tile, "Drag", V2(70, -10), V2(120, 120), gold)
    local label = Kit.Label(drag, "drag", 22, C(0.1, 0.1, 0.1))
    local adapter = drag:AddComponent(Corvane.Scripts.Utility.PeltoUIDrag)
    adapter:SetBeginLuaCallBack(function(name) print("PeltoUIDrag began on " .. name) end)
    adapter:SetEndLuaCallBack(function(name)
        dragImage.color = green
        label.text = tostring(name)
        print("PeltoUIDrag ended on " .. tostring(name))
    end)
end

local function Form(page)
    local tile = Kit.Tile(page, 3, "Pelto 表单")
    -- A toggle whose box and label follow its state, set up in a template of the bundle.
    local rm = Corvane.LuaHelper.GetResManager()
    rm:LoadPrefab("widgets", {"Toggle"}, function(assets)
        local object = Engine.Object.Instantiate(assets[1])
        object.transform:SetParent(tile.transform)
        object.transform.anchoredPosition = V2(-80, 40)
        object:GetComponent(PeltoToggle):SetLuaCallBack(function(on)
            print("PeltoToggle " .. tostring(on))
        end)
    end)

    -- A field that takes what the keyboard types.
    local field = Kit.Box(tile, "Field", V2(70, 40), V2(140, 40), C(1, 1, 1))
    local text = Kit.Label(field, "", 22, C(0, 0, 0))
    local input = field:AddComponent(PeltoInputField)
    input.textComponent = text
    input:SetLuaCallBack(function(value) print("PeltoInputField " .. value) end)

    -- A slider whose fill follows a tap.
    local sliderObject = Kit.Box(tile, "Slider", V2(0, -20), V2(260, 24), C(0.3, 0.3, 0.35))
    local _, fill = Kit.Box(sliderObject, "Fill", V2(0, 0), V2(0, 0), blue)
    fill.anchorMin = V2(0, 0)
    fill.anchorMax = V2(0, 1)
    local slider = sliderObject:AddComponent(PeltoSlider)
    slider.fillRect = fill
    slider.value = 0.25
    slider:SetLuaCallBack(function(value) print(string.format("PeltoSlider %.2f", value)) end)

    -- A drop-down of three options.
    local dropObject = Kit.Box(tile, "Dropdown", V2(0, -72), V2(200, 36), C(0.9, 0.9, 0.9))
    local caption = Kit.Label(dropObject, "", 22, C(0, 0, 0))
    local template, templateLayout = Kit.Box(dropObject, "Template", V2(0, -80), V2(200, 120),
                                             C(0.85, 0.85, 0.9))
    template:AddComponent(Engine.VerticalLayoutGroup)
    local option = Kit.Box(template, "Option", V2(0, 0), V2(200, 36), C(0.85, 0.85, 0.9))
    Kit.Label(option, "", 20, C(0, 0, 0))
    option:AddComponent(Engine.Toggle)
    template:SetActive(false)
    local drop = dropObject:AddComponent(Corvane.Scripts.Utility.PeltoDropDown)
    drop.captionText = caption
    drop.template = templateLayout
    for _, name in ipairs({"甲", "乙", "丙"}) do drop:SetOption(name) end
    drop:RefreshShownValue()
    drop:SetLuaCallBack(function(index) print("PeltoDropDown " .. index) end)
end

local function Item(item, index, colour)
    item:GetComponent(Engine.Image).color = colour
    item:GetChild(0):GetComponent(Engine.Text).text = tostring(index)
end

--- A view named `name` in `tile` laid out as the grid lists want it: its content is "Mask/List".
local function GridView(tile, kind)
    local view = Kit.Box(tile, "View", V2(0, -14), V2(280, 180), C(0.08, 0.08, 0.12))
    local scroll = view:AddComponent(Engine.ScrollRect)
    scroll.inertia = false
    local _, mask = Kit.Rect(view, "Mask", V2(0, 0), V2(0, 0))
    mask.anchorMin, mask.anchorMax, mask.pivot = V2(0, 0), V2(1, 1), V2(0, 1)
    mask.sceneObject:AddComponent(Engine.RectMask)
    local _, list = Kit.Rect(mask.sceneObject, "List", V2(0, 0), V2(0, 0))
    list.anchorMin, list.anchorMax = V2(0, 1), V2(0, 1)
    scroll.content, scroll.viewport = list, mask
    local template = Kit.Box(tile, "Item", V2(0, 0), V2(60, 40), C(1, 1, 1))
    Kit.Label(template, "", 20, C(0.1, 0.1, 0.1))
    template:SetActive(false)
    return view:AddComponent(kind), template, scroll
end

local function Lists(page)
    local vertical, item, scroll = GridView(Kit.Tile(page, 4, "UIVertical"), UIVertical)
    scroll.horizontal = false
    vertical.offsetY = 10
    vertical:Init(60, 40, 4, 5, item)
    vertical:InitList(1000000, function(transform, index)
        Item(transform, index, index % 3 == 0 and gold or C(0.95, 0.95, 0.95))
    end)

    local horizontal, item2, scroll2 = GridView(Kit.Tile(page, 5, "UIHorizontal"), UIHorizontal)
    scroll2.vertical = false
    horizontal.offsetX = 10
    horizontal:Init(60, 40, 5, 4, item2)
    horizontal:InitList(50, function(transform, index)
        Item(transform, index, index % 2 == 0 and blue or C(0.95, 0.95, 0.95))
    end)
end

local function Table(page)
    local tile = Kit.Tile(page, 6, "ListGridTableView")
    local view, scroll, content = Kit.ScrollView(tile, "Table", V2(0, -14), V2(280, 180))
    scroll.horizontal = false
    scroll.inertia = false
    content.anchorMax = V2(1, 1)
    content.sizeDelta = V2(0, 0)
    local cell = Kit.Box(tile, "Cell", V2(0, 0), V2(280, 40), C(1, 1, 1))
    Kit.Label(cell, "", 20, C(0.1, 0.1, 0.1))
    cell:AddComponent(ListGridCell)
    cell:SetActive(false)
    local table = view:AddComponent(ListGridTableView)
    table:SetCountLuaDelegate(function() return 100 end)
    table:SetHeighttLuaDelegate(function(i) return i % 3 == 0 and 60 or 40 end)
    table:SetNumberOfColumnPerRowDelegate(function(row) return 1 end)
    table:SetNewObjectLuaDelegate(function(i) return cell end)
    table:SetUpdateObjectLuaDelegate(function(object, i)
        object:GetComponent(Engine.Image).color = i % 3 == 0 and green or C(0.95, 0.95, 0.95)
        object.transform:GetChild(0):GetComponent(Engine.Text).text = "第 " .. i .. " 行"
    end)
    table:SetOnDisapareLuaDelegate(function(object, i) end)
end

local function Layer(page)
    local tile = Kit.Tile(page, 7, "UILayer")
    local panel = Kit.Box(tile, "Panel", V2(0, -14), V2(260, 160), C(0.3, 0.3, 0.35))
    local label = Kit.Label(panel, "", 24)
    UILayer.uiLuaStartManagerFunction = function(layer)
        panel:GetComponent(Engine.Image).color = C(0.6, 0.25, 0.6)
        label.text = "弹窗 " .. layer:EnmuToInt()
        print("UILayer started as " .. layer:EnmuToInt())
    end
    panel:SetActive(false)
    panel:AddComponent(UILayer).uiType = UILayer.UIType["弹窗"]
    panel:SetActive(true)
end

--- One call sets the grid list up and another binds a longer count, from a button.
local function Controller(page)
    local tile = Kit.Tile(page, 9, "SuperScrollViewController")
    local list, item = GridView(tile, UIVertical)
    list.sceneObject:GetComponent(Engine.ScrollRect).horizontal = false
    list.itemWidth, list.itemHeight, list.columnCount, list.rowCount = 60, 40, 4, 5
    list.offsetY = 10
    local view = list.sceneObject
    view:GetComponent(Engine.RectLayout).sizeDelta = V2(280, 130)
    view:GetComponent(Engine.RectLayout).anchoredPosition = V2(0, 10)
    local controller = view:AddComponent(SuperScrollViewController)
    controller:NewScroll(item, 6, function(transform, index)
        Item(transform, index, index < 6 and blue or green)
    end)
    local more = Kit.Box(tile, "More", V2(0, -84), V2(120, 36), C(0.5, 0.5, 0.55))
    Kit.Label(more, "更多", 22)
    more:AddComponent(Engine.Button).onClick:AddListener(function()
        controller:ContinueScroll(10)
        print("SuperScrollViewController continued to " .. tostring(controller.mList ~= nil))
    end)
end

--- A scroll view that tells Lua of its drags.
local function ScrollRect(page)
    local tile = Kit.Tile(page, 10, "PeltoScrollRect")
    local _, scroll, content = Kit.ScrollView(tile, "Scroll", V2(0, -14), V2(280, 170),
                                              Corvane.Scripts.Utility.PeltoScrollRect)
    scroll.horizontal = false
    scroll.inertia = false
    content.sizeDelta = V2(280, 400)
    content.sceneObject:AddComponent(Engine.VerticalLayoutGroup)
    scroll:SetLayerGroup(3, 10)
    for i = 1, 8 do
        local row = Kit.Box(content.sceneObject, "Row" .. i, V2(0, 0), V2(280, 40),
                            i % 2 == 0 and gold or C(0.95, 0.95, 0.95))
        Kit.Label(row, "行 " .. i, 20, C(0.1, 0.1, 0.1))
    end
    scroll:SetBeginLuaCallBack(function(name) print("PeltoScrollRect drag began on " .. name) end)
    scroll:SetEndLuaCallBack(function(event) print("PeltoScrollRect drag ended") end)
end

--- Dragged off the UI, the adapter names what a ray from the camera meets among the colliders.
local function SceneDrag(page)
    local tile = Kit.Tile(page, 8, "PeltoDrag")
    local piece, _, image = Kit.Box(tile, "Piece", V2(0, -14), V2(160, 120), gold)
    local label = Kit.Label(piece, "拖到下面", 24, C(0.1, 0.1, 0.1))
    local camera = Engine.SceneObject.New("SceneCamera")
    camera.transform.localPosition = Engine.Vector3.New(0, 0, -10)
    local floor = Engine.SceneObject.New("Floor")
    floor:AddComponent(Engine.BoxCollider).size = Engine.Vector3.New(1000, 1000, 1)
    local drag = piece:AddComponent(Corvane.Scripts.Utility.PeltoDrag)
    drag:SetCamera(camera:AddComponent(Engine.Camera))
    drag:SetInLuaCallBack(function(name)
        image.color = green
        label.text = name
    end)
    drag:SetEndLuaCallBack(function(name) print("PeltoDrag ended over " .. tostring(name)) end)
end

function Controls.Build(page)
    Button(page)
    Adapters(page)
    Form(page)
    Lists(page)
    Table(page)
    Layer(page)
    SceneDrag(page)
    Controller(page)
    ScrollRect(page)
end

return Controls
