-- The calls into the platform's native layer. On a desktop the player's stand-in activity
-- answers ReadMeta from the metadata and logs the other calls, so each button shows what the
-- script gets back; a phone's activity answers them for real.
local Native = {}

local V = Engine.Vector2.New
local lines, told = {}, nil

local function Tell(text)
    table.insert(lines, 1, text)
    lines[10] = nil -- the last nine answers
    told.text = table.concat(lines, "\n")
    print("native: " .. text)
end

local function Center()
    return Corvane.NativeCenter.Instance
end

local calls = {
    {"Platform", function() return Corvane.Util.GetRunningPlatform() end},
    {"Channel", function() return Center():ReadMeta("WEB_CHANNEL") end},
    {"Language", function() return Center():GetSystemLan() .. " / " .. Center():GetCurrentLan() end},
    {"Storage", function() return Center():CheckStoragePermission() and "granted" or "not granted" end},
    {"Log in", function() Center():Login() return "asked the native layer to log in" end},
    {"Track", function() Center():TrackEvent("sample_native_page") return "tracked sample_native_page" end},
    {"Share", function()
        Center():ShareScreenshoot("system", "Lanterns at Dusk", "An evening at the café", "")
        return "shared a screenshot"
    end},
    {"Reply", function()
        -- What the native layer does when it answers: Game.OnNativeMsg hears it.
        Center():OnMsg('{"event":"login","ok":true}')
        return "the native layer answered"
    end},
}

function Native.Build(root)
    Pages.Header(root, "Native calls")
    local card = UI.Card(root, "Calls", "Corvane.NativeCenter", V(820, 760), V(-460, -80))
    for i, call in ipairs(calls) do
        local column, row = (i - 1) % 2, math.floor((i - 1) / 2)
        UI.Button(card, call[1], call[1], V(340, 110), V(-185 + column * 370, 200 - row * 140),
                  UI.colors.accent, function()
                      local ok, result = pcall(call[2])
                      Tell(call[1] .. ": " .. (ok and tostring(result) or "failed: " .. tostring(result)))
                  end)
    end
    local answers = UI.Card(root, "Answers", "What came back", V(860, 760), V(440, -80))
    lines = {}
    told = UI.Label(answers, "Told", "Tap a call: its answer shows here.", V(800, 640),
                    V(0, -40), 30, Engine.TextAnchor.UpperLeft)
end

function Native.OnNativeMsg(text)
    Tell("Game.OnNativeMsg " .. text)
end

return Native
