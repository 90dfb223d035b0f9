-- The title screen: the game's name, the way to each page, and what the last chapter decided.
local Title = {}

local pages = {
    {"Chapter", "Story"}, {"Widgets", "Widgets"}, {"Lists", "Lists"}, {"Effects", "Effects"},
    {"Network", "Network"}, {"Native", "Native"},
}

function Title.Build(root)
    local glow = UI.Node(root, "Glow", UI.Center, Engine.Vector2.New(900, 900),
                         Engine.Vector2.New(0, 260))
    local image = glow:AddComponent(Engine.Image)
    image.sprite = UI.Sprite("glow")
    image.color = Engine.Color.New(1, 0.8, 0.55, 0.35)
    image.raycastTarget = false

    UI.Label(root, "Name", "Lanterns at Dusk", Engine.Vector2.New(1400, 160),
             Engine.Vector2.New(0, 300), 112)
    UI.Label(root, "Tagline", "a Corvane sample: every page shows one part of the host",
             Engine.Vector2.New(1400, 60), Engine.Vector2.New(0, 190), 34).color = UI.colors.dim

    -- Six buttons in a row, 280 wide with 30 between them.
    for i, page in ipairs(pages) do
        UI.Button(root, page[1], page[2], Engine.Vector2.New(280, 110),
                  Engine.Vector2.New((i - 3.5) * 310, -10), UI.colors.accent,
                  function() Pages.Show(page[1]) end)
    end

    local card = UI.Card(root, "Results", "Your last evening", Engine.Vector2.New(1100, 250),
                         Engine.Vector2.New(0, -300))
    UI.Label(card, "Summary", Title.Summary(), Engine.Vector2.New(1040, 150),
             Engine.Vector2.New(0, -30), 34)

    local news = Title.News()
    if news then
        UI.Label(root, "News", news, Engine.Vector2.New(1600, 60), Engine.Vector2.New(0, -480),
                 30).color = UI.colors.ink
    end
end

-- The news that came with the last update, if the update brought the news bundle.
function Title.News()
    local resources = Corvane.LuaHelper.GetResManager()
    -- The host opens only the bundles that the current file list names.
    if not Corvane.ResourceManager.files_version_dic["news.bundle"] then
        return nil
    end
    local text = resources:LoadAssetBundle("news"):LoadAsset("news", Engine.TextAsset).text
    text = text:gsub("%s+$", "")
    print("news: " .. text)
    return text
end

-- What the chapter left in Chapter.results, in one or two lines.
function Title.Summary()
    local results = require("Pages.Chapter").results
    if not results then
        return "No story played yet: tap Story to spend an evening at the lantern café."
    end
    return string.format("%s %s ordered %s at %s and %s the letter.\nThe evening ended %s.",
                         results.Title, results.PlayerName, results.Dish, results.Restaurant,
                         results.Letter, results.Ending)
end

return Title
