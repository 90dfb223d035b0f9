-- Five input fields, each with a validator of its own, and a button that says what they hold. With
-- BINDING_CLOSE set, the button closes the Lua state too. A finalizer in the plain Lua 5.1 form
-- touches the host while the state closes, and says on stderr what each touch gave.
local canvas

local function box(name, y, colour)
    local object = Engine.SceneObject.New(name)
    object.transform:SetParent(canvas.transform)
    local layout = object:AddComponent(Engine.RectLayout)
    layout.sizeDelta = Engine.Vector2.New(400, 80)
    layout.anchoredPosition = Engine.Vector2.New(0, y)
    object:AddComponent(Engine.Image).color = colour
    return object
end

local function field(y, validate)
    local object = box("Field", y, Engine.Color.New(1, 1, 1, 1))
    local label = Engine.SceneObject.New("Text")
    label:AddComponent(Engine.RectLayout)
    label.transform:SetParent(object.transform)
    local text = label:AddComponent(Engine.Text)
    text.color = Engine.Color.New(0, 0, 0, 1)
    local input = object:AddComponent(Engine.InputField)
    input.textComponent = text
    local Util = Corvane.Util
    Util.RegisterInputFieldOnValidateInputFunc(input, Util.ToInputFieldValidateFunc(validate))
    return input
end

local function touches()
    local held = Engine.SceneObject.Find("GameCanvas")
    return {
        function() return held.transform.localScale end,  -- a vector read from the host
        function() return Corvane.LuaHelper.GetSoundManager() end,
        function() return Engine.SceneObject.New("late") end,
        function() return Engine.Bytes.New("bytes") end,
        function() return Corvane.Util.Long(2 ^ 60) end,
        function() return Corvane.Util.Int(3) end,
    }
end

function Main()
    canvas = Engine.SceneObject.New("GameCanvas")
    canvas:AddComponent(Engine.RectLayout)
    canvas:AddComponent(Engine.Canvas)
    local fields = {
        field(300, function() return 0 end),
        field(180, function() return 66 end),
        field(60, function(_, _, c) return c:upper() end),
        field(-60, function(_, _, c) if c:match("%d") then return c end end),
        field(-180, function(_, _, c) if c == "a" then error("no a") end return c end),
    }
    local button = box("Done", -300, Engine.Color.New(0.9, 0.6, 0.2, 1))
    button:AddComponent(Engine.Button).onClick:AddListener(function()
        for i, input in ipairs(fields) do print(("field %d [%s]"):format(i, input.text)) end
        if os.getenv("BINDING_CLOSE") then
            Engine.SceneObject.Find("GameManager"):GetComponent(Corvane.LuaManager):Close()
            print("closing")
        end
    end)

    local proxy = newproxy(true)
    local list = touches()
    getmetatable(proxy).__gc = function()
        local gave = {}
        for i, touch in ipairs(list) do
            local ok, problem = pcall(touch)
            gave[i] = ok and "answered" or tostring(problem)
        end
        io.stderr:write("finalizer: ", table.concat(gave, " | "), "\n")
    end
    Kept = proxy
    print("ready")
end
