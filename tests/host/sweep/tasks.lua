-- Gives two functions. The first calls each member of one type that returns a task, as a script
-- calls it, and never starts, watches or awaits what it gets: it returns the tasks, or the error
-- of the call, by the members' names. The second tells whether the work of a member is seen done,
-- where a script can see it, and gives nil where it cannot. It is given reach.lua's table.
local reach = ...
local Storlit = Corvane.Storlit

-- What each member is called with, where nothing is not enough to make it work.
local arguments = {
    ["Corvane.Storlit.StorlitUtil.InitAsync"] = {function() Initialised = true end},
    ["PostProcessController.PlayBlackEffect"] = {0.1},
}

-- How an instance is made, where `New` does not make it.
local makers = {
    ["Corvane.Storlit.SwitchToGameMainMode"] = function(class)
        Storlit.StorlitUtil.PLAYING = true
        return class.Create()
    end,
}

local done = {
    ["Corvane.Storlit.StorlitUtil.InitAsync"] = function() return Initialised == true end,
    ["Corvane.Storlit.SwitchToGameMainMode.ExecuteAsync"] = function()
        return not Storlit.StorlitUtil.PLAYING
    end,
}

local function call(info)
    local tasks = {}
    local class = reach.class(info.name)
    if not class then return tasks end
    for _, member in ipairs(info.methods) do
        if member.task then
            local name = info.name .. "." .. member.name
            local given = arguments[name] or {}
            local ok, task
            if member.static then
                ok, task = pcall(class[member.name], unpack(given))
            else
                local make = makers[info.name]
                local self = make and make(class) or reach.instance(info, class)
                ok, task = pcall(function() return self[member.name](self, unpack(given)) end)
            end
            tasks[name] = ok and task or tostring(task)
        end
    end
    return tasks
end

local function seen(name)
    local check = done[name]
    if check then return check() end
end

return {call, seen}
