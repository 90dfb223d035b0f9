-- The game screen under the chapters: a plain green canvas that shows Ren's portrait, loaded from
-- the bundle "story" that the chapters load it from too; `Portrait` is its picture.
function Main()
    local canvas = Engine.SceneObject.New("GameCanvas")
    canvas:AddComponent(Engine.RectLayout)
    canvas:AddComponent(Engine.Canvas)
    canvas:AddComponent(Engine.Image).color = Engine.Color.New(0.2, 0.6, 0.3, 1)
    local portrait = Engine.SceneObject.New("Portrait")
    portrait.transform:SetParent(canvas.transform, false)
    local image = portrait:AddComponent(Engine.Image)
    Portrait = Corvane.LuaHelper.GetResManager():LoadSpriteAsset("story", "ren")
    image.sprite = Portrait
    image:SetNativeSize()
end
