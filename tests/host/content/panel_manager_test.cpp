/*
 * Opens and closes panels from Lua and follows them through the scene and the script callbacks.
 * CreatePanel('Login') takes the template LoginPanel, places the panel under the object tagged
 * GuiCamera and ties it to the Lua table LoginPanel. Awake, Start, the creation callback and
 * clicks all append to one Lua string, which Heard returns and clears, so the tests check order as
 * well as content.
 */
#include "host/core/panel_manager.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/selectable.h"
#include "host/core/facade.h"
#include "resource_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using testing::HasSubstr;

/// Lua opens panels from the bundle "login" under the UI camera, as a game's scripts do.
class PanelManagerTest : public Testing::ResourceTest {
protected:
    PanelManagerTest() {
        // Must come before Start, which builds the project into bundles.
        Put("Login/LoginPanel.template",
            R"({"children": [{"name": "Ok", "components": [{"type": "Engine.Button"}]}]})");
        Start();
        Lua(R"(
            heard = ''; function hear(t) heard = heard .. t .. ' ' end
            pm = Corvane.LuaHelper.GetPanelManager()
            LoginPanel = {}
            function LoginPanel.Awake(o) hear('awake:' .. o.name) end
            function LoginPanel.Start() hear('start') end
        )");
    }
    std::string Heard() { return Lua<std::string>("local h = heard; heard = ''; return h"); }
    // Not part of the constructor, so that a test can first see what happens without a camera.
    void MakeCamera() { Lua("cam = Engine.SceneObject.New('UICamera'); cam.tag = 'GuiCamera'"); }
};

TEST_F(PanelManagerTest, OpensAPanelOnceAndHearsItsLifeAndClicks) {
    MakeCamera();
    Lua(R"(
        pm:CreatePanel('Login', function(panel)
            hear('made:' .. panel.name)
            panel:GetComponent(Corvane.LuaBehaviour):AddClick(Corvane.Util.Child(panel, 'Ok'),
                function(go) hear('click:' .. go.name) end)
        end)
        pm:CreatePanel('Login', function() hear('twice') end)
    )");
    // Awake runs before the creation callback, and both run within CreatePanel. The second call
    // finds the panel open and does not call back, so 'twice' is absent.
    EXPECT_EQ(Heard(), "awake:LoginPanel made:LoginPanel ");
    EXPECT_EQ(Logged("CreatePanel::>> Login"), 1);
    const Ref<SceneObject> panel = Engine::Scene::Find("UICamera/LoginPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    // Start waits for the next frame, unlike Awake.
    Step();
    EXPECT_EQ(Heard(), "start ");
    panel->FindChild("Ok")->GetComponent<Engine::Button>()->onClick.Emit();
    EXPECT_EQ(Heard(), "click:Ok ");

    Lua("pm:ClosePanel('Login'); pm:ClosePanel('Nothing')");
    Step();
    // The reference turns false once the object is destroyed, which is complete after the step.
    // Closing 'Nothing', which was never opened, is no error.
    EXPECT_FALSE(panel);
    EXPECT_EQ(Logged("~LoginPanel was destroy!"), 1);
}

TEST_F(PanelManagerTest, AMissingTemplateOpensNothingAndAMissingCameraFails) {
    EXPECT_THAT(LuaFailure("pm:CreatePanel('Login', nil)"), HasSubstr("GuiCamera"));
    EXPECT_THAT(LuaFailure("pm:ClosePanel('Login')"), HasSubstr("GuiCamera"));
    // The same manager works from here on, so the failed lookups above have not been remembered.
    MakeCamera();
    Lua("pm:CreatePanel('Tips', function() hear('never') end)");
    TakeErrors("TipsPanel");
    EXPECT_EQ(Heard(), "");
    auto* panels = Corvane::AppFacade::GetManager<Corvane::PanelManager>("PanelManager");
    EXPECT_EQ(&panels->Parent(), &Engine::Scene::FindWithTag("GuiCamera")->GetTransform());
    EXPECT_THAT(LuaFailure("return pm.Parent"), HasSubstr("no member Parent"))
        << "the holder is the host's own";
}

}  // namespace
