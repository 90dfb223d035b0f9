-- A camera over a green background and a red square in the middle of the screen; it says what
-- the screen shows and quits.
function Main()
    -- The built-in update screen covers the screen until the game puts it away.
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    local camera = Engine.SceneObject.New("Camera")
    camera.transform.localPosition = Engine.Vector3.New(0, 0, -10)
    local eye = camera:AddComponent(Engine.Camera)
    eye.orthographic = true
    eye.orthographicSize = Engine.Screen.height / 2
    eye.backgroundColor = Engine.Color.New(0, 1, 0, 1)

    local texture = Engine.Texture.New(1, 1)
    texture:SetPixel(0, 0, Engine.Color.New(1, 0, 0, 1))
    texture:Apply()
    local square = Engine.SceneObject.New("Square"):AddComponent(Engine.SpriteRenderer)
    square.sprite = Engine.Sprite.Create(texture, nil, nil, 1 / 40)

    local frames = 0
    UpdateBeat:Add(function()
        frames = frames + 1
        if frames ~= 3 then return end
        local shot = Engine.ScreenCapture.CaptureScreenshotAsTexture()
        local function at(x, y)
            local c = shot:GetPixel(x, y)
            return string.format("%d,%d,%d", c.r * 255 + 0.5, c.g * 255 + 0.5, c.b * 255 + 0.5)
        end
        print("screen " .. shot.width .. "x" .. shot.height .. " centre " ..
              at(shot.width / 2, shot.height / 2) .. " corner " .. at(2, 2))
        Engine.Application.Quit(0)
    end)
end
