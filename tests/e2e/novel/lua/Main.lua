-- The game screen under the chapters: a plain green canvas with a title.
function Main()
    local canvas = Engine.SceneObject.New("GameCanvas")
    canvas:AddComponent(Engine.RectLayout)
    canvas:AddComponent(Engine.Canvas)
    canvas:AddComponent(Engine.Image).color = Engine.Color.New(0.2, 0.6, 0.3, 1)
end
