-- How the sweeps reach a declared type from Lua: its class table by name, and an instance made
-- as scripts make one (nil when Lua cannot make one).
local reach = {}

function reach.class(name)
    local value = _G
    for part in name:gmatch("[^.]+") do
        value = type(value) == "table" and value[part] or nil
    end
    return value
end

function reach.instance(info, class)
    if info.component then
        local holder = Engine.SceneObject.New("swept")
        local ok, made = pcall(holder.AddComponent, holder, class)
        return ok and made or nil
    end
    local ok, made = pcall(function() return class.New() end)
    if ok then return made end
end

return reach
