-- Vectors, colours, rectangles and rotations are plain tables, so that arithmetic on them never
-- leaves compiled code. Returns their metatables by name.
local error, setmetatable, type = error, setmetatable, type

local metatables = {}

-- One template serves every shape. $(...) repeats its content for each field, which is @, joined by
-- commas; $+(...) joins by plus signs and $&(...) by `and`.
local template = [[
local class, meta, number, setmetatable, type = ...
local function make($(@)) return setmetatable({$(@ = @)}, meta) end
function class.New($(@)) return make($(number(@, @Default))) end
function class.Lerp(u, v, t) return make($(u.@ + (v.@ - u.@) * t)) end
function class.Dot(u, v) return $+(u.@ * v.@) end
function class.Length(v) return class.Dot(v, v) ^ 0.5 end
function meta.__add(u, v) return make($(u.@ + v.@)) end
function meta.__sub(u, v) return make($(u.@ - v.@)) end
function meta.__unm(v) return make($(-v.@)) end
function meta.__div(v, s) return make($(v.@ / s)) end
function meta.__mul(v, s)
    if type(v) == "number" then v, s = s, v end
    return make($(v.@ * s))
end
function meta.__eq(u, v) return $&(u.@ == v.@) end
function meta.__tostring(v) return "(" .. table.concat({$(("%g"):format(v.@))}, ", ") .. ")" end
]]

local separators = {[""] = ", ", ["+"] = " + ", ["&"] = " and "}

local function define(shortName, fields, lastDefault)
    local name = "Engine." .. shortName
    local class, meta = {}, {}

    local function number(value, default)
        if value == nil then return default end
        if type(value) == "number" then return value end
        error(("number expected, got %s (in %s.New)"):format(type(value), name), 3)
    end

    local source = template:gsub("%$([+&]?)(%b())", function(separator, content)
        local pieces = {}
        for i, field in ipairs(fields) do
            local default = i == #fields and lastDefault or 0
            pieces[i] = content:sub(2, -2):gsub("@Default", default):gsub("@", field)
        end
        return table.concat(pieces, separators[separator])
    end)
    assert(load(source, "=[engine]"))(class, meta, number, setmetatable, type)

    meta.__metatable = name
    function meta.__index(_, key)
        return class[key] or error(("%s has no member %s"):format(name, tostring(key)), 2)
    end
    Engine[shortName], metatables[name] = class, meta
end

define("Vector2", {"x", "y"})
define("Vector3", {"x", "y", "z"})
define("Vector4", {"x", "y", "z", "w"})
define("Color", {"r", "g", "b", "a"}, 1)
define("Rect", {"x", "y", "width", "height"})
define("Quaternion", {"x", "y", "z", "w"}, 1)

return metatables
