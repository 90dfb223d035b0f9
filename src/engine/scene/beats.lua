-- UpdateBeat, LateUpdateBeat and FixedUpdateBeat. Returns the functions that raise them.
local report = ...
local xpcall, tostring, traceback = xpcall, tostring, debug.traceback

local function describe(problem) return traceback(tostring(problem), 2) end

local function define(name)
    local beat, listeners, hasGaps = {}, {}, false

    -- A listener is called with its `target`, if it has one, so that a method can listen.
    function beat.Add(self, listener, target)
        if self ~= beat or type(listener) ~= "function" then
            error(("function expected, got %s (in %s:Add)"):format(type(listener), name), 2)
        end
        listeners[#listeners + 1] = {call = listener, target = target}
    end

    function beat.Remove(_, listener, target)
        for _, entry in ipairs(listeners) do
            if entry.call == listener and rawequal(entry.target, target) then
                entry.call, hasGaps = nil, true
            end
        end
    end

    rawset(_G, name, beat)

    return function()
        if hasGaps then
            local kept = {}
            for _, entry in ipairs(listeners) do
                if entry.call then kept[#kept + 1] = entry end
            end
            listeners, hasGaps = kept, false
        end
        for i = 1, #listeners do
            local entry = listeners[i]
            if entry.call then
                local succeeded, problem = xpcall(entry.call, describe, entry.target)
                if not succeeded then report(problem) end
            end
        end
    end
end

return define("UpdateBeat"), define("LateUpdateBeat"), define("FixedUpdateBeat")
