-- The story page: the player gives a name, then the chapter "evening" plays over the page. When it
-- ends, its variables stay in Chapter.results and the title screen tells what was decided.
--
-- Ren is a picture actor; Mia is a puppet (content/novel/mia_model.puppet), whose mouth moves while
-- she speaks; Pip the cat is a skeleton (content/novel/pip_model.skeleton) that loops "Idle" and plays
-- an appearance, such as "Greet", once before it goes back to the loop. The café is a skeleton
-- background (cafe_model.skeleton) whose lanterns sway. A model takes a template under Characters/NAME
-- or Backgrounds/NAME in content/novel/AssignedResources.asset, and its actor kind in
-- content/novel/CharactersConfiguration.asset or BackgroundsConfiguration.asset.
local Chapter = {}

local V = Engine.Vector2.New

local function Play(name, page)
    -- The chapter covers 1920 x 1080; on a wider screen the sky shows beside it, not the page.
    for _, part in ipairs(page) do part:SetActive(false) end
    print("chapter: playing for " .. name)
    Corvane.Storlit.StorlitUtil.Play("evening", "start", false, {PlayerName = name},
                                     function(results)
                                         Chapter.results = results
                                         print(string.format("chapter: %s %s had %s at %s, the letter %s",
                                               results.Title, results.PlayerName, results.Dish,
                                               results.Restaurant, results.Letter))
                                         -- StorlitUtil keeps them too, walked as a table is.
                                         local kept = Corvane.Storlit.StorlitUtil.RESULTS
                                         for variable, value in pairs(kept) do
                                             if variable == "Dish" then
                                                 print("chapter: kept " .. variable .. " = " .. value)
                                             end
                                         end
                                         Pages.Show("Title")
                                     end)
end

function Chapter.Build(root)
    local header = Pages.Header(root, "Story")
    local card = UI.Card(root, "Start", "An evening at the lantern café", V(1000, 480), V(0, 0))
    UI.Label(card, "Ask", "What should Mia call you?", V(900, 60), V(0, 110), 34)

    local field = UI.Panel(card, "Name", UI.Center, V(600, 90), V(0, 10), UI.colors.ink)
    local text = UI.Label(field, "Text", "", V(560, 80), V(0, 0), 38)
    text.color = Engine.Color.New(0.10, 0.08, 0.16, 1)
    local input = field:AddComponent(Engine.InputField)
    input.textComponent = text

    UI.Button(card, "Begin", "Begin", V(300, 100), V(0, -150), UI.colors.accent, function()
        local name = input.text:gsub("^%s+", ""):gsub("%s+$", "")
        Novel.Init(function() Play(name ~= "" and name or "traveller", {header, card}) end)
    end)
end

return Chapter
