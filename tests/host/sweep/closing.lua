-- Gives a finalizer to a value that only the closing of the state collects. The finalizer calls
-- every member of the types that `infos` describes, with a few arguments, and writes to the file
-- `report` how many calls it made, how many were refused as the state closes, and what the others
-- gave. It is given reach.lua's table.
local reach, infos, report = ...

local targets = {}
for _, info in ipairs(infos) do
    local class = reach.class(info.name)
    if class then
        targets[#targets + 1] = {info = info, class = class, self = reach.instance(info, class)}
    end
end
local arguments = {n = 6, nil, 1, "x", Engine.Vector3.New(1, 2, 3), Engine.SceneObject.New("held"),
                   Engine.Bytes.New("bytes")}

local function sweep()
    local calls, refused, others = 0, 0, {}
    local function try(what, f, ...)
        calls = calls + 1
        local ok, problem = pcall(f, ...)
        if not ok and tostring(problem):find("the Lua state is closed", 1, true) then
            refused = refused + 1
        elseif #others < 20 then
            others[#others + 1] = what .. ": " .. (ok and "answered" or tostring(problem))
        end
    end
    for _, target in ipairs(targets) do
        local info, class, self = target.info, target.class, target.self
        for _, member in ipairs(info.methods) do
            local what = info.name .. "." .. member.name
            for a = 1, arguments.n do
                local value = arguments[a]
                if member.static then
                    try(what, function() return class[member.name](value, value, value) end)
                elseif self then
                    try(what, function() return self[member.name](self, value, value, value) end)
                end
            end
        end
        for _, property in ipairs(info.properties) do
            local owner = property.static and class or self
            if owner then
                local what = info.name .. "." .. property.name
                try(what, function() return owner[property.name] end)
                if property.writable then
                    for a = 1, arguments.n do
                        try(what, function() owner[property.name] = arguments[a] end)
                    end
                end
            end
        end
    end
    local file = assert(io.open(report, "w"))
    file:write(calls, " ", refused, "\n", table.concat(others, "\n"))
    file:close()
end

local proxy = newproxy(true)
getmetatable(proxy).__gc = sweep
ClosingSweep = proxy
