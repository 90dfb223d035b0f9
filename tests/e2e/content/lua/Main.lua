-- Two rings from one template, the value of one given before its range and of the other after
-- it, both at a half; then the bundle map as Lua holds it, before and after an unload.
function Main()
    -- The built-in update screen covers the screen until the game puts it away.
    Engine.SceneObject.Find("Canvas"):SetActive(false)
    local rm = Corvane.LuaHelper.GetResManager()
    local camera = Engine.SceneObject.New("UICamera")
    camera:AddComponent(Engine.Canvas)
    camera.tag = "GuiCamera"
    rm:LoadPrefab("rings", {"Rings"}, function(assets)
        local rings = Engine.Object.Instantiate(assets[1])
        rings.transform:SetParent(camera.transform, false)
        for _, name in ipairs({"ValueFirst", "ValueLast"}) do
            local slider = Corvane.Util.Child(rings, name):GetComponent(AnnularSlider)
            print(string.format("%s %.2f of %.2f to %.2f", name, slider.Value, slider.MinValue,
                                slider.MaxValue))
        end
    end)
    local bundles = rm:GetBundles()
    local function has(name) return tostring(bundles[name .. ".bundle"] ~= nil) end
    print("bundles: rings " .. has("rings") .. ", " .. #bundles .. " in all")
    rm:UnloadSelectedTar("rings", false)
    print("after the unload: rings " .. has("rings") .. ", " .. #bundles .. " in all")
end
