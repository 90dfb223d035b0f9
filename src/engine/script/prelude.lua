-- The Lua half of the binding. Member lookup is written here because the JIT compiles it, which
-- makes it cheaper than an __index in C.
local host = ...

local error, pairs, ipairs, pcall, select, type = error, pairs, ipairs, pcall, select, type
local load, rawget, rawset, setmetatable, tostring = load, rawget, rawset, setmetatable, tostring
local globals = _G

-- The FFI reaches raw memory, so scripts get none of it but its 64-bit integers.
local ffi = require("ffi")
package.loaded.ffi, package.preload.ffi = nil, nil
local int64, uint64, isType = ffi.typeof("int64_t"), ffi.typeof("uint64_t"), ffi.istype

-- LuaJIT relies on the FFI module never being collected.
local shared = {ffi = ffi, kinds = {}, weakObjects = setmetatable({}, {__mode = "v"})}

function shared.newInteger() return int64() end

function shared.isInteger(value) return isType(int64, value) or isType(uint64, value) end

function print(...)
    local words = {...}
    for i = 1, select("#", ...) do words[i] = tostring(words[i]) end
    host.log(table.concat(words, "\t"))
end

-- Every script comes through the host's reader, and as source only: bytecode is not verified.
local function compile(source, name) return load(source, "@" .. name, "t") end

function shared.loadFile(name)
    local chunk, problem = compile(host.read(name), name)
    return chunk or error(problem, 0)
end

function dofile(name) return shared.loadFile(name)() end

function loadfile(name)
    local found, result = pcall(shared.loadFile, name)
    if found then return result end
    return nil, result
end

local function searchScript(module)
    local name = module:gsub("%.", "/")
    local found, source = pcall(host.read, name)
    if not found then return "\n\t" .. source end
    local chunk, problem = compile(source, name .. ".lua")
    return chunk or error(problem, 0)
end

for i = #package.loaders, 3, -1 do package.loaders[i] = nil end
package.loaders[2] = searchScript

-- Host code calls the same few paths many times, so each is split once.
local pathParts = {}

local function partsOf(path)
    local parts = pathParts[path]
    if not parts then
        parts = {}
        for name in path:gmatch("[^.]+") do parts[#parts + 1] = name end
        pathParts[path] = parts
    end
    return parts
end

local function index(value, name) return value[name] end

function shared.findFunction(path)
    local value = globals
    for _, name in ipairs(partsOf(path)) do
        if type(value) ~= "table" then return nil end
        -- A strict _G, or a host class, raises an error for a name that is missing, which is no
        -- error here: the path has no function.
        local found = rawget(value, name)
        if found == nil and value ~= globals then
            local ok, got = pcall(index, value, name)
            found = ok and got or nil
        end
        value = found
    end
    return type(value) == "function" and value or nil
end

-- Looks the function up anew and calls it, with no handle made for it: false when it is missing.
function shared.callPath(path, ...)
    local found = shared.findFunction(path)
    if not found then return false end
    return true, found(...)
end

local function noMember(class, key)
    error(("%s has no member %s"):format(class, tostring(key)), 3)
end

local function readOnly(class, key)
    error(("%s.%s is read-only"):format(class, tostring(key)), 3)
end

-- The tables that the host relies on: the metatables of its values and classes, and its own
-- tables. A script sees each through a view that it cannot write (see debug below).
local sealed = setmetatable({}, {__mode = "k"})

local function boxMetatable(name, fields)
    fields.__gc, fields.__metatable = host.collect, name
    sealed[fields] = true
    return fields
end

sealed[host.boxMetatable] = true
sealed[shared.kinds], sealed[shared.weakObjects] = true, true
sealed[getmetatable(shared.weakObjects)] = true

local Bytes = {New = host.newBytes, ToString = host.bytesText}

Engine = {Bytes = Bytes, ToTable = host.toTable}

shared.bytesMetatable = boxMetatable("Engine.Bytes", {
    __index = function(_, key) return Bytes[key] or noMember("Engine.Bytes", key) end,
    __len = host.length,
    __tostring = host.describe,
})

shared.viewMetatable = boxMetatable("view", {
    __index = host.viewGet,
    __newindex = host.viewSet,
    __len = host.length,
})

-- A live view is a host value, which Lua's own pairs and ipairs do not walk: they walk a copy of
-- it, taken as the loop begins, so a loop may change the view as it goes. pairs keeps the view's
-- order, which is the host container's.
local rawMetatable, viewMetatable = debug.getmetatable, shared.viewMetatable

-- The debug library, as Lua's own, but with no way into the host's tables, its metatables above
-- all: a box leaves the table of live boxes through its __gc, and so does only when that stays.
-- debug.getmetatable and debug.getregistry give a view of each such table, which reads it and
-- refuses writes; the upvalues and the locals of the binding's own Lua functions stay hidden; and
-- no upvalue of a C function can be set, since the binding's roads keep theirs there.
local getinfo, getupvalue, setupvalue = debug.getinfo, debug.getupvalue, debug.setupvalue
local upvaluejoin, getlocal, setlocal = debug.upvaluejoin, debug.getlocal, debug.setlocal
local setfenv = debug.setfenv
local registry = debug.getregistry()
local views, realOf = setmetatable({}, {__mode = "k"}), setmetatable({}, {__mode = "k"})

local function refuseWrite() error("a table of the host is read-only", 2) end

local function viewOf(value)
    local isSealed = sealed[value] or type(value) == "table" and shared.kinds[value] ~= nil
    if not isSealed then return value end
    local view = views[value]
    if not view then
        view = setmetatable({}, {
            __index = function(_, key) return viewOf(rawget(value, key)) end,
            __newindex = refuseWrite,
            __metatable = false,
        })
        views[value], realOf[view] = view, value
    end
    return view
end

local registryView = setmetatable({}, {
    __index = function(_, key) return viewOf(rawget(registry, key)) end,
    __newindex = refuseWrite,
    __metatable = false,
})

local function isOwn(f) return type(f) == "function" and getinfo(f, "S").source == "=[engine]" end
local function isHidden(f)
    return isOwn(f) or type(f) == "function" and getinfo(f, "S").what == "C"
end

local function refuse(member) error(("debug.%s does not reach into the host"):format(member), 3) end

-- The function that runs at `level` (counted as the caller of a debug function counts it) of
-- `thread`, or nil.
local function frameFunction(thread, level)
    if type(level) ~= "number" then return nil end
    local info
    if type(thread) == "thread" then
        info = getinfo(thread, level, "f")
    else
        info = getinfo(level + 2, "f")
    end
    return info and info.func
end

-- A view stands for its table here, so that a host metatable can still be copied onto a value.
function debug.setmetatable(value, metatable)
    return host.setMetatable(value, realOf[metatable] or metatable)
end
function debug.getmetatable(value) return viewOf(rawMetatable(value)) end
function debug.getregistry() return registryView end

function debug.getupvalue(f, up)
    if isOwn(f) then refuse("getupvalue") end
    return getupvalue(f, up)
end

function debug.setupvalue(f, up, value)
    if isHidden(f) then refuse("setupvalue") end
    return setupvalue(f, up, value)
end

function debug.upvaluejoin(f1, n1, f2, n2)
    if isHidden(f1) or isOwn(f2) then refuse("upvaluejoin") end
    return upvaluejoin(f1, n1, f2, n2)
end

function debug.setfenv(value, environment)
    if isOwn(value) then refuse("setfenv") end
    return setfenv(value, environment)
end

-- The frames of the binding's functions, and of C functions, show no locals.
function debug.getlocal(thread, level, ...)
    if type(thread) == "thread" then
        if isHidden(frameFunction(thread, level)) then return nil end
        return getlocal(thread, level, ...)
    end
    if type(thread) ~= "number" then return getlocal(thread, level, ...) end
    if isHidden(frameFunction(nil, thread)) then return nil end
    local name, value = getlocal(thread + 1, level, ...)
    return name, value
end

function debug.setlocal(thread, level, ...)
    if type(thread) == "thread" then
        if isHidden(frameFunction(thread, level)) then refuse("setlocal") end
        return setlocal(thread, level, ...)
    end
    if isHidden(frameFunction(nil, thread)) then refuse("setlocal") end
    local name = setlocal(thread + 1, level, ...)
    return name
end

function globals.pairs(value)
    if type(value) == "userdata" and rawMetatable(value) == viewMetatable then
        local keys, values = host.viewEntries(value)
        local at = 0
        return function()
            at = at + 1
            return keys[at], values[at]
        end
    end
    return pairs(value)
end

function globals.ipairs(value)
    if type(value) == "userdata" and rawMetatable(value) == viewMetatable then
        return ipairs(host.toTable(value))
    end
    return ipairs(value)
end

-- A member's direct road reads a number, a boolean or a string without asking its type, which
-- saves a call into Lua for each: the guard in front of it asks instead, where the JIT makes the
-- question all but free, and sends any other value down the member's general road, which makes
-- the error. The guard of a method counts its arguments too, for the same reason. One guard is
-- compiled for each pattern of trusted types.
local luaTypes, guards = {n = "number", b = "boolean", s = "string"}, {}

local function guardSource(trusts, counts)
    local names, checks = {}, {}
    for at = 1, #trusts do
        names[at] = "a" .. at
        local wanted = luaTypes[trusts:sub(at, at)]
        if wanted then checks[#checks + 1] = ("type(a%d) == %q"):format(at, wanted) end
    end
    if counts then checks[#checks + 1] = 'select("#", ...) == 0' end
    local named = table.concat(names, ", ")
    return ([[
local type, select = ...
return function(road, general)
    return function(%s, ...)
        if %s then return road(%s) end
        return general(%s, ...)
    end
end]]):format(named, table.concat(checks, " and "), named, named)
end

function shared.guard(trusts, counts, road, general)
    local key = trusts .. (counts and "#" or "")
    local guard = guards[key]
    if not guard then
        guard = assert(load(guardSource(trusts, counts), "=[engine]", "t"))(type, select)
        guards[key] = guard
    end
    return guard(road, general)
end

-- Getters and setters are tail-called, which makes a property a quarter cheaper under the JIT than
-- taking the getter's result and returning it; each gives one value.
local function instanceMetatable(description)
    local name, methods = description.name, description.methods
    local getters, setters = description.getters, description.setters
    return boxMetatable(name, {
        __index = function(self, key)
            local method = methods[key]
            if method then return method end
            local get = getters[key]
            if not get then noMember(name, key) end
            return get(self)
        end,
        __newindex = function(self, key, value)
            local set = setters[key]
            if not set then (getters[key] and readOnly or noMember)(name, key) end
            return set(self, value)
        end,
        __tostring = host.describe,
    })
end

local function classTable(description)
    local name = description.name
    local getters, setters = description.staticGetters, description.staticSetters
    local class = {}
    for key, method in pairs(description.methods) do class[key] = method end
    for key, static in pairs(description.statics) do class[key] = static end
    if description.isEnumeration then
        for key, get in pairs(getters) do class[key] = get() end
    end
    local metatable = {
        __index = function(_, key)
            local get = getters[key]
            if not get then noMember(name, key) end
            return get()
        end,
        __newindex = function(_, key, value)
            local set = setters[key]
            if not set then (getters[key] and readOnly or noMember)(name, key) end
            return set(nil, value)
        end,
        __tostring = function() return name end,
        __metatable = name,
    }
    shared.kinds[metatable] = description.type
    return setmetatable(class, metatable)
end

local groups = {"methods", "getters", "setters", "statics", "staticGetters", "staticSetters"}

local function inherit(description, byName)
    if description.complete then return end
    description.complete = true
    for _, group in ipairs(groups) do description[group] = description[group] or {} end
    local base = byName[description.base]
    if not base then return end
    inherit(base, byName)
    for _, group in ipairs(groups) do
        local own = description[group]
        for key, member in pairs(base[group]) do
            if key ~= "New" then own[key] = own[key] or member end
        end
    end
end

local function publish(path, class)
    local space = globals
    for name in path:gmatch("([^.]+)%.") do
        if not rawget(space, name) then rawset(space, name, {}) end
        space = rawget(space, name)
    end
    rawset(space, path:match("[^.]+$"), class)
end

-- The descriptions are sorted by name, so a class is published before the types nested in it.
function shared.bindTypes(descriptions)
    local byName = {}
    for _, description in ipairs(descriptions) do byName[description.name] = description end
    for _, description in ipairs(descriptions) do
        inherit(description, byName)
        description.class = classTable(description)
        description.metatable = instanceMetatable(description)
        if not description.hidden then publish(description.name, description.class) end
    end
end

return shared
