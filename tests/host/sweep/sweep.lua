-- Gives a function that calls every member of one type with hostile arguments: `info` describes
-- the type as the test gathers it from the declarations, and `spared` names the members that end
-- the process. It returns how many calls it made. It is given reach.lua's table.
local stale = Engine.SceneObject.New("stale")
Engine.Object.DestroyImmediate(stale)

local function hostile(self)
    return {n = 20, nil, false, true, 0, -1, 0.5, 2 ^ 31, -2 ^ 31, 1e9, 1e300, -1e300, 0 / 0,
            math.huge, "", "x\0y", "127.0.0.1", "http://127.0.0.1:9/x", {}, function() end, stale,
            self}
end

local reach = ...
local resolve, instance = reach.class, reach.instance

local calls = 0
local function try(f, ...)
    calls = calls + 1
    pcall(f, ...)
end

return function(info, spared)
    calls = 0
    local class = resolve(info.name)
    if class then
        for _, member in ipairs(info.methods) do
            if not spared[info.name .. "." .. member.name] then
                local values = hostile(nil)
                for v = 1, values.n do
                    local value = values[v]
                    local self = member.static and nil or instance(info, class)
                    local arguments = {}
                    for i = 1, member.parameters do arguments[i] = value end
                    if member.static then
                        try(function() class[member.name](unpack(arguments, 1, member.parameters)) end)
                    elseif self then
                        local f = self[member.name]
                        try(f, self, unpack(arguments, 1, member.parameters))
                        try(f, value)  -- a wrong self
                    end
                end
            end
        end
        for _, property in ipairs(info.properties) do
            local self = property.static and class or instance(info, class)
            if self then
                try(function() return self[property.name] end)
                if property.writable then
                    local values = hostile(self)
                    for v = 1, values.n do
                        try(function() self[property.name] = values[v] end)
                    end
                end
            end
        end
    end
    return calls
end
