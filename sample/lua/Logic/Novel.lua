-- How the story engine reaches the game's content: it asks Game.HostraLoadResource for each
-- resource by the path that content/novel/AssignedResources.asset gives it ("BUNDLE/NAME.EXT"),
-- and for its configuration by the host's own paths, which the novel bundle answers by name.
Novel = {}

local function Where(path)
    local name = path:match("([^/]+)%.[^./]+$") or path
    local bundle = path:match("^Assets/") and "novel" or path:match("^([^/]+)/")
    return bundle, name
end

-- Pictures are shown as sprites; a picture file gives a texture too, so the sprite is asked for.
local kinds = {png = Engine.Sprite}

function Game.HostraLoadResource(path)
    local bundle, name = Where(path)
    local kind = kinds[path:match("%.(%w+)$")]
    return Corvane.LuaHelper.GetResManager():LoadAssetBundle(bundle):LoadAsset(name, kind)
end

function Game.HostraUnLoadResource(path)
end

-- Starts the story engine once; `ready` is called when it may play.
function Novel.Init(ready)
    if Novel.ready then
        return ready()
    end
    Corvane.Storlit.StorlitUtil.Init(function()
        Novel.ready = true
        ready()
    end)
end
