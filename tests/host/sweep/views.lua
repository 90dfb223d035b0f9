-- Gives a function that walks every list and map field of one type with pairs, ipairs and #, as a
-- script walks a table: `info` names the type and its fields as the test gathers them from the
-- declarations. A field that takes a simple item or a function gets one first, so that the walk
-- finds it. It returns the fields and the entries walked; a walk that goes wrong raises an error
-- that names the field. It is given reach.lua's table.
local reach = ...

local function walk(field)
    local copy = Engine.ToTable(field)
    local count, walked = 0, 0
    for _ in next, copy do count = count + 1 end
    for key, value in pairs(field) do
        walked = walked + 1
        if type(value) ~= "table" and field[key] ~= value then
            error("pairs gave " .. tostring(key) .. " = " .. tostring(value), 0)
        end
    end
    if walked ~= count then
        error(("pairs walked %d of %d entries"):format(walked, count), 0)
    end
    local last = 0
    for i in ipairs(field) do last = i end
    if last ~= #copy then
        error(("ipairs walked %d items of %d"):format(last, #copy), 0)
    end
    if type(field) == "userdata" and #field ~= count then
        error(("# gives %d for %d entries"):format(#field, count), 0)
    end
    return count
end

return function(info)
    local class = reach.class(info.name)
    if not class then return 0, 0 end
    local fields, entries = 0, 0
    for _, property in ipairs(info.properties) do
        local self = property.static and class or reach.instance(info, class)
        local read, field = false, nil
        if self then read, field = pcall(function() return self[property.name] end) end
        if read and field == nil and property.writable then
            -- An optional field that holds nothing is given an empty table to walk.
            pcall(function() self[property.name] = {} end)
            read, field = pcall(function() return self[property.name] end)
        end
        if read and field ~= nil then
            local where = info.name .. "." .. property.name
            if property.sample ~= nil then
                local key = property.list and #Engine.ToTable(field) + 1 or property.key
                if key ~= nil then pcall(function() field[key] = property.sample end) end
            end
            local walked, counted = pcall(walk, field)
            if not walked then error(where .. ": " .. tostring(counted), 0) end
            fields, entries = fields + 1, entries + counted
            if os.getenv("VIEWS_SHOW") then print("walked " .. where .. " " .. counted) end
        end
    end
    return fields, entries
end
