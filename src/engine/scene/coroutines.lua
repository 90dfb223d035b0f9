-- Engine.Coroutine: Lua coroutines that wait on the frame loop. Returns the function that resumes
-- those whose wait is over.
local report = ...
local create, resume, running = coroutine.create, coroutine.resume, coroutine.running
local status, yield, traceback = coroutine.status, coroutine.yield, debug.traceback
local Time, Task = Engine.Time, Engine.Task

local waits, hasGaps = {}, false
local stopped = setmetatable({}, {__mode = "k"})

local function run(thread, ...)
    local succeeded, problem = resume(thread, ...)
    if not succeeded then report(traceback(thread, tostring(problem))) end
end

local function expect(value, kind, member)
    if type(value) ~= kind or value ~= value then
        error(("%s expected, got %s (in Engine.Coroutine.%s)"):format(kind, tostring(value), member), 3)
    end
end

-- Every wait lasts until the next frame at least.
local function wait(member, endTime, task)
    local thread, isMain = running()
    if not thread or isMain then error("Engine.Coroutine." .. member .. " needs a coroutine", 3) end
    waits[#waits + 1] = {thread = thread, frame = Time.frameCount, endTime = endTime, task = task}
    yield()
end

local Coroutine = {}
Engine.Coroutine = Coroutine

-- Runs `body` up to its first wait, and returns its coroutine.
function Coroutine.Start(body, ...)
    expect(body, "function", "Start")
    local thread = create(body)
    run(thread, ...)
    return thread
end

function Coroutine.Stop(thread)
    expect(thread, "thread", "Stop")
    stopped[thread] = true
end

function Coroutine.Wait(seconds)
    expect(seconds, "number", "Wait")
    wait("Wait", Time.time + seconds - 1e-6)
end

function Coroutine.Step() wait("Step", 0) end

-- Waits for a task of the host, starting it if need be, and raises the error it ended with.
function Coroutine.Await(task)
    Task.Watch(task)
    if not task.isSettled then wait("Await", 0, task) end
    if task.error then error(task.error, 2) end
end

local function isOver(entry, frame, now)
    local task = entry.task
    return entry.frame ~= frame and now >= entry.endTime
        and (not task or not Engine.Object.IsAlive(task) or task.isSettled)
end

return function()
    if #waits == 0 then return end
    local frame, now = Time.frameCount, Time.time
    for i = 1, #waits do
        local entry = waits[i]
        local thread = entry.thread
        local isGone = stopped[thread] or status(thread) ~= "suspended"
        if isGone or isOver(entry, frame, now) then
            entry.thread, hasGaps = nil, true
            if not isGone then run(thread) end
        end
    end
    if hasGaps then
        local kept = {}
        for _, entry in ipairs(waits) do
            if entry.thread then kept[#kept + 1] = entry end
        end
        waits, hasGaps = kept, false
    end
end
