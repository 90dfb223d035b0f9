-- The host's long lists, each in a card: a table whose cells are recycled as it scrolls, a grid
-- of equal items that reuses a screenful of them, and a strip of pages that settles on the page
-- a drag went towards. Each list shows thousands of entries with a few dozen objects.
local Lists = {}

local V = Engine.Vector2.New

-- A masked view with a scroll rect that scrolls up and down; the content hangs from its top edge.
local function ScrollView(parent, name, size, position)
    local view = UI.Node(parent, name, UI.Center, size, position)
    view:AddComponent(Engine.Image).color = Engine.Color.New(0, 0, 0, 0.25)
    view:AddComponent(Engine.RectMask)
    local scroll = view:AddComponent(Engine.ScrollRect)
    scroll.horizontal = false
    return view, scroll
end

-- A template for a list's cells or items: built once, hidden, and copied by the list.
local function Template(parent, name, size, color)
    local object, image = UI.Panel(parent, name, UI.Center, size, V(0, 0), color)
    UI.Label(object, "Label", "", V(size.x - 40, size.y), V(0, 0), 28,
             Engine.TextAnchor.MiddleLeft)
    object:SetActive(false)
    return object, image
end

local guests = {"Aiko", "Ren", "Mia", "Sora", "Haru", "Yuki", "Kaito", "Emi", "Daichi", "Noa"}
local dishes = {"lantern soup", "plum tea", "rice cakes", "grilled eel", "moon buns"}

-- The guest book: 500 rows, a heading for each evening and a line for each guest. The table asks
-- Lua for the count, each row's height and each row's template, and fills a cell as it appears;
-- cells that scroll out of view wait to show the next rows.
local function Table(root)
    local card = UI.Card(root, "Table", "ListGridTableView", V(900, 540), V(-470, 110))
    local told = UI.Label(card, "Told", "", V(860, 40), V(0, 185), 26)
    told.color = UI.colors.dim
    local view, scroll = ScrollView(card, "Book", V(860, 400), V(0, -40))
    local content = UI.Node(view, "Content", V(0, 1), V(0, 0), V(0, 0), V(1, 1))
    content:GetComponent(Engine.RectLayout).pivot = V(0, 1)
    scroll.content = content:GetComponent(Engine.RectLayout)

    local heading = Template(card, "Heading", V(860, 70), UI.colors.band)
    heading.transform:GetChild(0):GetComponent(Engine.Text).color = UI.colors.accent
    local line = Template(card, "Guest", V(860, 60), Engine.Color.New(1, 1, 1, 0.08))
    for _, template in ipairs({heading, line}) do template:AddComponent(ListGridCell) end

    local count, made, shown = 500, 0, {}
    local function Tell()
        local first, last = count, -1
        for index in pairs(shown) do
            first, last = math.min(first, index), math.max(last, index)
        end
        told.text = string.format("Rows %d to %d of %d, on %d cell objects", first + 1, last + 1,
                                  count, made)
    end

    local table = view:AddComponent(ListGridTableView)
    table:SetCountLuaDelegate(function() return count end)
    table:SetNumberOfColumnPerRowDelegate(function() return 1 end)
    table:SetHeighttLuaDelegate(function(index) return index % 10 == 0 and 70 or 60 end)
    table:SetNewObjectLuaDelegate(function(index) return index % 10 == 0 and heading or line end)
    table:SetUpdateObjectLuaDelegate(function(cell, index)
        if cell.name:sub(1, 4) ~= "Cell" then -- a new copy, not a recycled cell
            made = made + 1
            cell.name = "Cell" .. made
        end
        local text
        if index % 10 == 0 then
            text = "Evening " .. (index / 10 + 1)
        else
            text = string.format("No. %d   %s, %s", index, guests[index % #guests + 1],
                                 dishes[index % #dishes + 1])
        end
        cell.transform:GetChild(0):GetComponent(Engine.Text).text = text
        shown[index] = true
        Tell()
    end)
    table:SetOnDisapareLuaDelegate(function(_, index)
        shown[index] = nil
    end)
end

-- Ten thousand lanterns in rows of four: the grid list makes five rows of items and moves them
-- to the rows that scroll into view. It wants its content as the child "Mask/List".
local function Grid(root)
    local card = UI.Card(root, "Grid", "UIVertical", V(900, 540), V(470, 110))
    local told = UI.Label(card, "Told", "10,000 lanterns on 20 items", V(860, 40), V(0, 185), 26)
    told.color = UI.colors.dim
    local view, scroll = ScrollView(card, "Lanterns", V(860, 400), V(0, -40))
    -- The list is placed from the mask's top left corner, which its pivot must therefore be.
    local mask = UI.Node(view, "Mask", V(0, 0), V(0, 0), V(0, 0), V(1, 1))
    mask:GetComponent(Engine.RectLayout).pivot = V(0, 1)
    mask:AddComponent(Engine.RectMask)
    local list = UI.Node(mask, "List", V(0, 1), V(0, 0), V(0, 0))
    scroll.content = list:GetComponent(Engine.RectLayout)
    scroll.viewport = mask:GetComponent(Engine.RectLayout)

    local item = Template(card, "Lantern", V(190, 110), UI.colors.card)
    local star = UI.Node(item, "Star", V(0, 0.5), V(80, 80), V(50, 0))
    star:AddComponent(Engine.Image).sprite = UI.Sprite("star")
    local label = item.transform:GetChild(0)
    label:GetComponent(Engine.RectLayout).sizeDelta = V(100, 110)
    label:GetComponent(Engine.RectLayout).anchoredPosition = V(45, 0)

    local grid = view:AddComponent(UIVertical)
    grid.offsetX, grid.offsetY, grid.paddingX = 20, 20, 20
    grid:Init(190, 110, 4, 5, item)
    grid:InitList(10000, function(lantern, index)
        local hue = (index * 0.13) % 1
        lantern:GetChild(1):GetComponent(Engine.Image).color =
            Engine.Color.New(1, 0.55 + 0.35 * hue, 0.30 + 0.40 * (1 - hue), 1)
        lantern:GetChild(0):GetComponent(Engine.Text).text = tostring(index + 1)
    end)
end

-- Four pages side by side: a drag pages the strip, and the dots below it follow the page and
-- turn to the one that is tapped.
local function Strip(root)
    local card = UI.Card(root, "Strip", "AutoAdsorptionScrollView", V(1840, 330), V(0, -355))
    local view = UI.Node(card, "Pages", UI.Center, V(1760, 180), V(0, -10))
    view:AddComponent(Engine.Image).color = Engine.Color.New(0, 0, 0, 0.25)
    view:AddComponent(Engine.RectMask)
    local scroll = view:AddComponent(Engine.ScrollRect)
    scroll.vertical, scroll.inertia = false, false
    scroll.movementType = Engine.ScrollRect.MovementType.Unrestricted -- the strip does the rest
    local content = UI.Node(view, "Content", V(0, 1), V(1760 * 4, 180), V(0, 0))
    content:GetComponent(Engine.RectLayout).pivot = V(0, 1)
    scroll.content = content:GetComponent(Engine.RectLayout)

    local pages = {
        {"Dusk", "The lanterns are lit one by one along the river."},
        {"Evening", "The café fills; Mia carries lantern soup to the window seats."},
        {"Night", "Paper lanterns drift down the river, each with a wish."},
        {"Dawn", "The last lantern goes out as the first tram passes."},
    }
    for i, page in ipairs(pages) do
        local object = UI.Node(content, page[1], V(0, 0.5), V(1760, 180), V(1760 * (i - 0.5), 0))
        local glow = UI.Node(object, "Glow", UI.Center, V(150, 150), V(-700, 0))
        local image = glow:AddComponent(Engine.Image)
        image.sprite = UI.Sprite("glow")
        image.color = Engine.Color.New(1, 0.55 + i * 0.1, 0.35 + i * 0.12, 1)
        UI.Label(object, "Name", page[1], V(1300, 70), V(40, 35), 44,
                 Engine.TextAnchor.MiddleLeft).color = UI.colors.accent
        UI.Label(object, "Line", page[2], V(1300, 60), V(40, -35), 32, Engine.TextAnchor.MiddleLeft)
    end

    view:SetActive(false) -- the strip wakes with its content set
    local strip = view:AddComponent(AutoAdsorptionScrollView)
    strip.content = content
    view:SetActive(true)

    local dots = {}
    local function Mark(index)
        for i, dot in ipairs(dots) do
            dot.color = i == index + 1 and UI.colors.accent or Engine.Color.New(1, 1, 1, 0.3)
        end
    end
    for i = 1, #pages do
        local dot = UI.Node(card, "Dot" .. i, UI.Center, V(44, 44), V((i - 2.5) * 64, -135))
        dots[i] = dot:AddComponent(Engine.Image)
        dots[i].sprite = UI.Sprite("glow")
        dot:AddComponent(Engine.Button).onClick:AddListener(function() strip:ToAppointNode(i - 1) end)
    end
    Mark(0)
    strip:SubscribeCallback(function(index)
        Mark(index)
        print("lists: strip on " .. pages[index + 1][1])
    end)
end

function Lists.Build(root)
    Pages.Header(root, "Lists")
    Table(root)
    Grid(root)
    Strip(root)
end

return Lists
