-- A button below the middle of the screen and an input field above it. A click on the button says
-- what the field holds and quits with status 7.
function Main()
    local canvas = Engine.SceneObject.New("GameCanvas")
    canvas:AddComponent(Engine.RectLayout)
    canvas:AddComponent(Engine.Canvas)

    local function box(name, y, width, height, colour)
        local object = Engine.SceneObject.New(name)
        local layout = object:AddComponent(Engine.RectLayout)
        object.transform:SetParent(canvas.transform)
        layout.sizeDelta = Engine.Vector2.New(width, height)
        layout.anchoredPosition = Engine.Vector2.New(0, y)
        object:AddComponent(Engine.Image).color = colour
        return object
    end

    local field = box("Field", 60, 240, 40, Engine.Color.New(1, 1, 1, 1))
    local label = Engine.SceneObject.New("Text")
    label:AddComponent(Engine.RectLayout)
    label.transform:SetParent(field.transform)
    local text = label:AddComponent(Engine.Text)
    text.color = Engine.Color.New(0, 0, 0, 1)
    local input = field:AddComponent(Engine.InputField)
    input.textComponent = text

    local button = box("Button", -40, 200, 100, Engine.Color.New(0.9, 0.6, 0.2, 1))
    button:AddComponent(Engine.Button).onClick:AddListener(function()
        print("button clicked with " .. input.text)
        Engine.Application.Quit(7)
    end)
    print("ready")
end
