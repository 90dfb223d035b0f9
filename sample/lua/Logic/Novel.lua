-- How the story engine reaches the game's content: it asks Game.HostraLoadResource for each
-- resource by the path that content/novel/AssignedResources.asset gives it ("BUNDLE/NAME.EXT"),
-- and for its configuration by the host's own paths, which the novel bundle answers by name.
Novel = {}

local function Where(path)
    local name = path:match("([^/]+)%.[^./]+$") or path
    local bundle = path:match("^Assets/") and "novel" or path:match("^([^/]+)/")
    return bundle, name
end

-- Pictures are shown as sprites; a picture file gives a texture too, so the sprite is asked for.
local kinds = {png = Engine.Sprite, template = Engine.SceneObject}

function Game.HostraLoadResource(path)
    local bundle, name = Where(path)
    local kind = kinds[path:match("%.(%w+)$")]
    return Corvane.LuaHelper.GetResManager():LoadAssetBundle(bundle):LoadAsset(name, kind)
end

function Game.HostraUnLoadResource(path)
end

-- The panel of content/novel/genderpanel.template, which the chapter shows with @panel: its
-- options pick how Mia addresses the player, and its confirm button hands that to the chapter as
-- the variable Title. The hooks are set before the story engine makes its UIs, when they wake.
local function GenderPanel()
    local title = "Mx."
    Corvane.Storlit.CommonStorlitLuaUI.AWAKE_FUNCTIONS = {Gender = function(panel)
        for _, option in ipairs({"Ms.", "Mr.", "Mx."}) do
            local button = panel.transform:Find(option)
            button:GetComponent(Engine.Button).onClick:AddListener(function()
                title = option
                print("chapter: " .. option)
            end)
        end
    end}
    Corvane.Storlit.SelectGenderUI.ON_CONFIRM_BUTTON_CLICK = function()
        Engine.Story.SetVariable("Title", title)
        Engine.Story.HideUI("GenderPanel")
    end
end

-- The guest book of content/novel/restaurantpanel.template: its button hands the name written in
-- its field to the chapter as the variable Restaurant. PARENT is the panel, once it has woken.
local function RestaurantPanel()
    local panel = Corvane.Storlit.InputRestaurantNameUI
    panel.ON_CONFIRM_BUTTON_CLICK = function()
        local field = panel.PARENT:Find("Field"):GetComponent(Engine.InputField)
        local name = field.text:gsub("^%s+", ""):gsub("%s+$", "")
        Engine.Story.SetVariable("Restaurant", name ~= "" and name or "the lantern café")
        print("chapter: signed " .. name)
        Engine.Story.HideUI("RestaurantPanel")
    end
end

-- The letter of content/novel/mailpanel.template: its button takes the letter and ends the panel.
local function MailPanel()
    Corvane.Storlit.StartMailUI.ON_CONFIRM_BUTTON_CLICK = function()
        print("chapter: took the letter")
        Engine.Story.HideUI("MailPanel")
    end
end

-- Starts the story engine once; `ready` is called when it may play.
function Novel.Init(ready)
    if Novel.ready then
        return ready()
    end
    GenderPanel()
    RestaurantPanel()
    MailPanel()
    Corvane.Storlit.StorlitUtil.Init(function()
        Novel.ready = true
        ready()
    end)
end

-- The control bar (content/novel/controlbar.template) calls this when it wakes, and its buttons
-- call the hooks as they are set here.
GlobalStorlitUtil = {}

-- A button that shows one of the story's UIs (by its object's name) and hides it again.
local function Toggle(name, shown)
    return function()
        shown = not shown
        if shown then Engine.Story.ShowUI(name) else Engine.Story.HideUI(name) end
        print("chapter: " .. (shown and "showed " or "hid ") .. name)
    end
end

function GlobalStorlitUtil.OnInit(bar)
    local panel = Corvane.Storlit.CommonControlPanel
    local function AutoPlay()
        Engine.Story.SetAutoPlay(not Engine.Story.GetAutoPlay())
        print("chapter: auto-play " .. tostring(Engine.Story.GetAutoPlay()))
    end
    panel.ON_AUTO_BUTTON_CLICK = AutoPlay
    panel.ON_SKIP_BUTTON_CLICK = AutoPlay -- the sample's chapter is short: skipping reads on by itself
    panel.ON_HIDE_BUTTON_CLICK = Toggle("TextPrinter", true)
    panel.ON_LOG_BUTTON_CLICK = Toggle("Backlog", false)
    panel.ON_EXPAND_BUTTON_CLICK = function(object)
        print("chapter: the bar " .. object.name)
    end
end
