-- Small builders of screens made from Lua: tiles, boxes, labels and plain sprites.
Kit = {}

local V2 = Engine.Vector2.New

function Kit.Colour(r, g, b, a)
    return Engine.Color.New(r, g, b, a or 1)
end

--- A child of `parent` with a rect layout of `size` at `position` from the parent's centre.
function Kit.Rect(parent, name, position, size)
    local object = Engine.SceneObject.New(name)
    local layout = object:AddComponent(Engine.RectLayout)
    object.transform:SetParent(parent.transform)
    layout.sizeDelta = size
    layout.anchoredPosition = position
    return object, layout
end

--- A coloured box; gives the object, its layout and its image.
function Kit.Box(parent, name, position, size, colour)
    local object, layout = Kit.Rect(parent, name, position, size)
    local image = object:AddComponent(Engine.Image)
    image.color = colour
    return object, layout, image
end

--- A label that fills `parent`, or the given size, centred.
function Kit.Label(parent, text, fontSize, colour, position, size)
    local object, layout = Kit.Rect(parent, "Label", position or V2(0, 0), size or V2(0, 0))
    if not size then
        layout.anchorMin = V2(0, 0)
        layout.anchorMax = V2(1, 1)
    end
    local label = object:AddComponent(Engine.Text)
    label.text = text
    label.fontSize = fontSize
    label.color = colour or Kit.Colour(1, 1, 1)
    label.alignment = Engine.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return label
end

--- A sprite of one colour.
function Kit.Sprite(colour)
    local texture = Engine.Texture.New(1, 1)
    texture:SetPixel(0, 0, colour)
    texture:Apply()
    return Engine.Sprite.Create(texture)
end

--- Tile `index` (from 1) of a page: four columns and three rows of 300 × 220 on a 1280 × 720
--- screen, each with its title along the top.
function Kit.Tile(page, index, title)
    local column, row = (index - 1) % 4, math.floor((index - 1) / 4)
    local tile = Kit.Box(page, title, V2(-480 + 320 * column, 240 - 240 * row), V2(300, 220),
                         Kit.Colour(0.16, 0.18, 0.26))
    Kit.Label(tile, title, #title > 32 and 15 or 20, Kit.Colour(0.9, 0.9, 0.9), V2(0, 96), V2(300, 28))
    return tile
end

--- A scroll rect of `size` at `position` in `parent`, with a content rect whose top left corner
--- is the view's: gives the view object, the scroll rect and the content layout.
function Kit.ScrollView(parent, name, position, size, kind)
    local view = Kit.Box(parent, name, position, size, Kit.Colour(0.08, 0.08, 0.12))
    view:AddComponent(Engine.RectMask)
    local scroll = view:AddComponent(kind or Engine.ScrollRect)
    local _, content = Kit.Rect(view, "Content", V2(0, 0), size)
    content.anchorMin = V2(0, 1)
    content.anchorMax = V2(0, 1)
    content.pivot = V2(0, 1)
    scroll.content = content
    return view, scroll, content
end

return Kit
