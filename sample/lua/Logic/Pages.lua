-- One page at a time: each page is a module of Pages/ with Build(root) and, when it holds
-- something that outlives its objects (a connection, a timer), Leave().
Pages = {}

local root

function Pages.Show(name)
    if Pages.current and Pages.current.Leave then
        Pages.current.Leave()
    end
    if root then
        Engine.Object.Destroy(root)
    end
    Pages.current = require("Pages." .. name)
    root = UI.Root("Page" .. name, Pages.current.bare)
    Pages.current.Build(root)
    print("page " .. name)
end

-- The band at the top of every page but the title: its name and the way back. It hangs from the
-- top edge across the whole width; everything else on the pages is placed from the centre.
function Pages.Header(root, title)
    local band = UI.Node(root, "Header", Engine.Vector2.New(0, 1), Engine.Vector2.New(0, 120),
                         Engine.Vector2.New(0, -60), Engine.Vector2.New(1, 1))
    band:AddComponent(Engine.Image).color = UI.colors.band
    UI.Label(band, "Title", title, Engine.Vector2.New(1000, 100), Engine.Vector2.New(0, 0), 52)
    UI.Button(band, "Back", "‹ Title", Engine.Vector2.New(240, 84), Engine.Vector2.New(-780, 0),
              UI.colors.accent, function() Pages.Show("Title") end)
    return band
end
