#include "engine/toolkit/selectable.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;

class ToolkitLuaTest : public Testing::ToolkitTest {};

TEST_F(ToolkitLuaTest, AScreenBuiltInLuaTakesAClick) {
    Lua(R"(
        local canvas = Engine.SceneObject.New("Screen")
        canvas:AddComponent(Engine.Canvas)
        local object = Engine.SceneObject.New("Play")
        object.transform:SetParent(canvas.transform)
        local layout = object:AddComponent(Engine.RectLayout)
        assert(layout == object.transform, "the rect layout is the transform")
        assert(layout.sizeDelta == Engine.Vector2.New(100, 100))
        assert(layout.anchorMin == Engine.Vector2.New(0.5, 0.5))
        assert(layout.pivot == Engine.Vector2.New(0.5, 0.5))
        layout.anchoredPosition = Engine.Vector2.New(-200, 0)
        local corners = layout:GetWorldCorners()
        assert(#corners == 4 and corners[1] == Engine.Vector3.New(710, 490, 0), tostring(corners[1]))
        local image = object:AddComponent(Engine.Image)
        image.color = Engine.Color.New(0, 234, 255, 1)
        image.type = Engine.Image.Type.Filled
        local button = object:AddComponent(Engine.Button)
        clicked = 0
        button.onClick:AddListener(function() clicked = clicked + 1 end)
        local label = Engine.SceneObject.New("Label")
        label.transform:SetParent(object.transform)
        label:AddComponent(Engine.Text).text = "开始"
    )");
    Click({760, 540});
    EXPECT_EQ(Lua<int>("return clicked"), 1);
    EXPECT_EQ(Lua<std::string>("return Engine.SceneObject.Find('Screen/Play/Label')"
                               ":GetComponent(Engine.Text).text"),
              "开始");
    EXPECT_EQ(Lua<Color>("return Engine.SceneObject.Find('Screen/Play')"
                         ":GetComponent(Engine.Image).color"),
              (Color{0, 234, 255, 1}));
    EXPECT_EQ(Lua<std::string>("return Engine.EventSystem.Pick(Engine.Vector2.New(760, 540)).name"),
              "Label");
}

TEST_F(ToolkitLuaTest, ACopyOfAScreenKeepsItsSettingsAndWiring) {
    Lua(R"(
        local root = Engine.SceneObject.New("Panel")
        root.transform:SetParent(Engine.SceneObject.Find("Canvas").transform)
        local row = root:AddComponent(Engine.HorizontalLayoutGroup)
        row.spacing = 12
        row.padding = Engine.Padding.New(1, 2, 3, 4)
        local view = root:AddComponent(Engine.ScrollRect)
        view.movementType = Engine.ScrollRect.MovementType.Clamped
        local item = Engine.SceneObject.New("Item")
        item.transform:SetParent(root.transform)
        item:AddComponent(Engine.Image)
        view.content = item.transform
        copy = Engine.Object.Instantiate(root)
    )");
    EXPECT_EQ(Lua<double>("return copy:GetComponent(Engine.HorizontalLayoutGroup).spacing"), 12);
    EXPECT_EQ(Lua<int>("return copy:GetComponent(Engine.HorizontalLayoutGroup).padding.bottom"), 4);
    EXPECT_TRUE(Lua<bool>(R"(
        local view = copy:GetComponent(Engine.ScrollRect)
        return view.content == copy.transform:GetChild(0)
            and view.movementType == Engine.ScrollRect.MovementType.Clamped)"));
}

TEST_F(ToolkitLuaTest, AValidatorFromLuaDecidesWhatIsTyped) {
    Lua(R"(
        local object = Engine.SceneObject.New("Name")
        object.transform:SetParent(Engine.SceneObject.Find("Canvas").transform)
        object:AddComponent(Engine.Image)
        field = object:AddComponent(Engine.InputField)
        field.onValidateInput = function(text, position, added)
            if added == "!" then return "" end
            return added:upper()
        end
        field.onEndEdit:AddListener(function(text) ended = text end)
    )");
    Click({960, 540});
    Input().Type("hi!");
    Input().PressKey(UiInput::Key::Enter);
    Step();
    EXPECT_EQ(Lua<std::string>("return ended"), "HI");
}

TEST_F(ToolkitLuaTest, AnAnchoredPositionTweensAndEndsWithItsLayout) {
    Lua(R"(
        local object = Engine.SceneObject.New("Moving")
        layout = object:AddComponent(Engine.RectLayout)
        tween = Engine.Tween.AnchorPos(layout, Engine.Vector2.New(100, -40), 0.5)
    )");
    Advance(0.25);
    EXPECT_GT(Lua<double>("return layout.anchoredPosition.x"), 0);
    Advance(0.5);
    EXPECT_TRUE(Lua<bool>("return layout.anchoredPosition == Engine.Vector2.New(100, -40)"));
    Lua("tween = Engine.Tween.AnchorPos(layout, Engine.Vector2.New(0, 0), 1)");
    Lua("Engine.Object.Destroy(layout.sceneObject)");
    Step(2);
    EXPECT_FALSE(Lua<bool>("return tween.isActive"));
}

TEST_F(ToolkitLuaTest, BadSettingsFromLuaRaiseErrors) {
    EXPECT_THAT(
        LuaFailure("Engine.SceneObject.New('x'):AddComponent(Engine.Image).fillAmount = 'lots'"),
        testing::HasSubstr("fillAmount"));
    EXPECT_THAT(LuaFailure(R"(
        local corner = Engine.UiVertex.New(Engine.Vector3.New(0, 0, 0), Engine.Vector2.New(0, 0),
                                           Engine.Color.New(1, 1, 1, 1))
        Engine.SceneObject.New('x'):AddComponent(Engine.MeshGraphic):SetMesh({corner}, {0, 0, 1}))"),
                testing::HasSubstr("past the last vertex"));
    EXPECT_THAT(LuaFailure("Engine.Pixels.New(100000, 1, 4)"), testing::HasSubstr("out of bounds"));
}

}  // namespace
