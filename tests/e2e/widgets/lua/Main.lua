-- Two pages of tiles, the controls and then the widgets, on a 1280 × 720 screen; a tap on the
-- bottom right corner turns to the widgets.
require "Logic.Kit"
require "Logic.Controls"
require "Logic.Widgets"

function Main()
    -- The built-in update screen covers the screen until the game puts it away.
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    local function Page(name, build)
        local page = Engine.SceneObject.New(name)
        page:AddComponent(Engine.Canvas)
        -- Not a target of the pointer: what lies outside the tiles is off the UI.
        local _, _, backdrop = Kit.Box(page, "Backdrop", Engine.Vector2.New(0, 0),
                                       Engine.Vector2.New(1280, 720), Kit.Colour(0.05, 0.05, 0.08))
        backdrop.raycastTarget = false
        build(page)
        return page
    end
    local controls = Page("Controls", Controls.Build)
    local widgets = Page("Widgets", Widgets.Build)
    widgets:SetActive(false)
    local next = Kit.Box(controls, "Next", Engine.Vector2.New(600, -320), Engine.Vector2.New(60, 60),
                         Kit.Colour(0.5, 0.5, 0.55))
    Kit.Label(next, "→", 30)
    next:AddComponent(Engine.Button).onClick:AddListener(function()
        controls:SetActive(false)
        widgets:SetActive(true)
        Widgets.Shown()
        print("widgets shown")
    end)
    print("ready")
end
