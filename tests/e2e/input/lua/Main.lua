-- Says where the first click lands and quits with status 5; a key typed first is told too.
function Main()
    local camera = Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color.New(0.2, 0.3, 0.5, 1)
    local told = false
    UpdateBeat:Add(function()
        if not told then
            print("ready")
            told = true
        end
        if Engine.Input.GetKeyDown("a") then print("typed a") end
        if Engine.Input.GetMouseButtonDown(0) then
            local at = Engine.Input.mousePosition
            print(string.format("clicked at %d,%d", at.x, at.y))
            Engine.Application.Quit(5)
        end
    end)
end
