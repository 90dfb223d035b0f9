/*
 * Tests the components that pass engine events on to Lua: delegates set one by one, modules found
 * by object name, sound operations, and the scene and effect hooks. The handlers append words to
 * the global `heard`, which the tests read and empty through Heard(), so an expected text proves
 * the order and number of calls as well as their arguments. Events come from stepping frames,
 * toggling objects or emitting clicks, and several tests depend on whether an object is active
 * when its component is added.
 */
#include "engine/scene/collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/rect_layout.h"
#include "engine/toolkit/selectable.h"
#include "host/core/lua_manager.h"
#include "host/luautil/lua_behaviour.h"
#include "host/luautil/lua_delegate_behavior.h"
#include "host/luautil/sound_operation.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using Engine::Ref;
using Engine::SceneObject;
using testing::HasSubstr;

/// Lua writes what it hears into the global text `heard`.
class LuaComponentsTest : public Testing::HostTest {
protected:
    LuaComponentsTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        Lua("heard = ''; function hear(text) heard = heard .. text .. ' ' end");
    }
    // Empties the text as it reads it, so each check sees only what was heard since the one
    // before.
    std::string Heard() { return Lua<std::string>("local h = heard; heard = ''; return h"); }

    // Publishes the new component as the global `d`; a second call points `d` at the newer one,
    // also for handlers that were set earlier and look it up when they run.
    Ref<LuaDelegateBehavior> Delegate(const char* name = "Hero") {
        const Ref<LuaDelegateBehavior> delegate =
            SceneObject::Create(name)->AddComponent<LuaDelegateBehavior>();
        SetGlobal("d", delegate);
        return delegate;
    }
};

TEST_F(LuaComponentsTest, EachEngineEventReachesItsLuaFunction) {
    const Ref<LuaDelegateBehavior> d = Delegate();
    Lua(R"(
        local function on(name) return function(o) hear(name .. ':' .. o.name) end end
        d:SetOnStartDelegate(on('start'))
        d:SetOnUpdateDelegate(on('update'))
        d:SetOnLastUpdateDelegate(on('late'))
        d:SetOnFixUpdateDelegate(on('fixed'))
        d:SetOnEnabledDelegate(on('enable'))
        d:SetOnDisableDelegate(on('disable'))
    )");
    // One step of exactly the fixed delta makes one fixed update fall into this frame. No 'enable'
    // is heard, because the component was already enabled when its handler was set.
    Engine::Frame::Step(Engine::Time::fixedDelta);
    EXPECT_EQ(Heard(), "start:Hero fixed:Hero update:Hero late:Hero ");
    d->SetEnabled(false);
    d->SetEnabled(true);
    EXPECT_EQ(Heard(), "disable:Hero enable:Hero ");
    Lua("d:SetOnUpdateDelegate(nil); d:SetOnLastUpdateDelegate(nil); "
        "d:SetOnFixUpdateDelegate(nil)");
    Step(3);
    EXPECT_EQ(Heard(), "") << "nil stops the calls at once";
    EXPECT_EQ(Lua<std::string>("return d.testString"), "Not inited");
}

TEST_F(LuaComponentsTest, ErrorsOfEventsAreLoggedAndTheNextEventCallsAgain) {
    Delegate();
    Lua("d:SetOnUpdateDelegate(function() error('bad frame', 0) end)");
    Lua("d:SetOnStartDelegate(function() error('bad start', 0) end)");
    // The update handler fails in each of the three frames and is called again in the next, while
    // the start handler runs and fails once. Level 0 in error() keeps the position out of the
    // message, so the log can be matched exactly.
    Step(3);
    EXPECT_EQ(Logged("e.Message:bad frame"), 3);
    EXPECT_EQ(Logged("bad start"), 1);
    EXPECT_GE(Logged("traceback"), 1) << "the start's error comes with its stack";
}

TEST_F(LuaComponentsTest, DestructionCallsOnDestroyAndReleasesAllButTheTriggers) {
    const Ref<LuaDelegateBehavior> d = Delegate();
    Lua(R"(
        d:SetOnDestroyDelegate(function(o) hear('destroy:' .. o.name); error('late', 0) end)
        d:SetOnUpdateDelegate(function() end)
        d:SetOnColliderEnterDelegate(function() end)
    )");
    // Copies of the handles are taken while the component is alive; they share the state of the
    // originals, so they still show afterwards which ones were released.
    const Engine::LuaFunction update = d->_onupdate;
    const Engine::LuaFunction enter = d->_oncolliderenter;
    d->Owner().Destroy();
    Step();
    EXPECT_EQ(Heard(), "destroy:Hero ");
    // The handler fails after it was heard, and the failure does not keep the other handles from
    // being released.
    EXPECT_EQ(TakeErrors("LuaDelegateBehavior:late"), 1);
    EXPECT_FALSE(update) << "released";
    EXPECT_TRUE(enter) << "the trigger handler is kept";
}

TEST_F(LuaComponentsTest, AfterClearDelegatesOnlyTriggersFireUntilNewHandlesAreSet) {
    const Ref<LuaDelegateBehavior> d = Delegate();
    // The trigger needs a collider on both sides. The visitor stays inactive until the handlers
    // are set and cleared, so that the contact begins only after ClearDelegates.
    d->Owner().AddComponent<Engine::SphereCollider>()->isTrigger = true;
    const Ref<SceneObject> visitor = SceneObject::Create("Visitor");
    visitor->AddComponent<Engine::BoxCollider>();
    visitor->SetActive(false);
    Lua(R"(
        d:SetOnUpdateDelegate(function() hear('update') end)
        d:SetOnFixUpdateDelegate(function() hear('fixed') end)
        d:SetOnColliderEnterDelegate(function(c) hear('enter:' .. c.sceneObject.name) end)
        d:SetColliderStayDelegate(function(c) hear('stay:' .. c.sceneObject.name) end)
        d:SetOnColliderExitDelegate(function(c) hear('exit:' .. c.sceneObject.name) end)
        d:ClearDelegates()
    )");
    // The first fixed step finds the visitor inside and enters, the second stays, and the step
    // after its deactivation exits. The update and fixed handlers were cleared and add nothing to
    // the text.
    visitor->SetActive(true);
    Engine::Frame::Step(Engine::Time::fixedDelta);
    Engine::Frame::Step(Engine::Time::fixedDelta);
    visitor->SetActive(false);
    Engine::Frame::Step(Engine::Time::fixedDelta);
    EXPECT_EQ(Heard(), "enter:Visitor stay:Visitor exit:Visitor ");
    Lua("d:SetOnUpdateDelegate(function() hear('again') end)");
    Step();
    EXPECT_EQ(Heard(), "again ");
}

TEST_F(LuaComponentsTest, HandlersMayDestroyTheirObjectOrReplaceThemselves) {
    const Ref<LuaDelegateBehavior> replacer = Delegate("Replacer");
    Lua(R"(
        d:SetOnUpdateDelegate(function()
            hear('first')
            d:SetOnUpdateDelegate(function() hear('second') end)
        end)
    )");
    // The first frame runs the old handler to its end although it has just replaced itself; the
    // second frame runs the new one.
    Step(2);
    EXPECT_EQ(Heard(), "first second ");
    // Otherwise 'second' would be heard in each of the frames below.
    replacer->SetEnabled(false);
    const Ref<LuaDelegateBehavior> doomed = Delegate("Doomed");
    Lua(R"(
        d:SetOnUpdateDelegate(function(o) Engine.Object.Destroy(o); hear('gone') end)
        d:SetOnDestroyDelegate(function(o) hear('destroy:' .. o.name) end)
    )");
    // The object lives until the end of the frame in which the handler destroys it, so 'gone'
    // comes before 'destroy', and the remaining frames add no further update.
    Step(3);
    EXPECT_EQ(Heard(), "gone destroy:Doomed ");
    EXPECT_FALSE(doomed);
}

TEST_F(LuaComponentsTest, ClicksAreBoundByObjectName) {
    const Ref<LuaDelegateBehavior> d = Delegate();
    const Ref<Engine::Button> ok = SceneObject::Create("Button")->AddComponent<Engine::Button>();
    const Ref<Engine::Button> twin = SceneObject::Create("Button")->AddComponent<Engine::Button>();
    SetGlobal("ok", ok->Owner());
    SetGlobal("twin", twin->Owner());
    SetGlobal("plain", SceneObject::Create("Plain"));
    Lua("d:AddClick(ok, function(go) hear('click:' .. go.name); error('dropped') end)");
    // Both objects are called "Button" and the name is the key, so the second binding raises an
    // error and the twin gets no handler.
    EXPECT_THAT(LuaFailure("d:AddClick(twin, function() hear('twin') end)"), HasSubstr("same key"));
    // Plain has no Button, and the call fails only after its entry was made, which is why the
    // count at the end is 1: "Button" and "Plain" less the removed "Button".
    EXPECT_THAT(LuaFailure("d:AddClick(plain, function() end)"), HasSubstr("Button"));
    // A nil handler is ignored: it neither raises the duplicate key error nor unbinds the first
    // handler.
    Lua("d:AddClick(ok, nil)");
    ok->onClick.Emit();
    twin->onClick.Emit();
    EXPECT_EQ(Heard(), "click:Button ")
        << "the first handler keeps working, and its error is dropped";
    Lua("d:RemoveClick(ok)");
    ok->onClick.Emit();
    EXPECT_EQ(Heard(), "");
    Lua("d:ClearDelegates()");
    EXPECT_EQ(d->buttons.size(), 1u) << "Plain's entry stays; ClearDelegates leaves clicks alone";
}

TEST_F(LuaComponentsTest, AnimationKeywordsCallTheirHandlers) {
    Delegate();
    // 'miss' has no handler and passes silently, as does 'hit' once the keywords are cleared, so a
    // single call is heard.
    Lua(R"(
        d:AddFrameEvent('hit', function(name, o) hear(name .. ':' .. o.name) end)
        d:OnAnimEvent('hit'); d:OnAnimEvent('miss')
        d:ClearKeywordFunc(); d:OnAnimEvent('hit')
        d:SetTwirlaToDelegate(0, 10, 0.5, function(v) last = v end)
    )");
    EXPECT_EQ(Heard(), "hit:Hero ");
    // Goes past the tween's 0.5, so the last value reported must be the end value, 10.
    Advance(1);
    EXPECT_FLOAT_EQ(Lua<float>("return last"), 10);
}

TEST_F(LuaComponentsTest, ScreenPointsBecomePointsOfARect) {
    const Ref<LuaDelegateBehavior> delegate = Delegate();
    const Ref<Engine::RectLayout> rect =
        SceneObject::Create("panel")->AddComponent<Engine::RectLayout>();
    rect->SetSizeDelta({200, 100});
    rect->SetLocalPosition({30, 20, 0});
    const Engine::Vector2 screen{400, 300};
    // The expected point comes from the rect's own conversion, and the offset and size set above
    // keep the rect from sitting at its defaults.
    const Engine::Vector2 expected = rect->ScreenToLocal(screen).value();
    const auto seen = Lua<Engine::Vector2>(
        "local rect, point = ...; return d:ScreenPointToUIPoint(rect, point, nil)", rect, screen);
    EXPECT_EQ(seen, expected);
}

TEST_F(LuaComponentsTest, AModuleComponentCallsTheTableOfItsObjectsName) {
    // The table must exist before the component is added, since Awake runs during AddComponent.
    // select('#', ...) also counts nils, so 'start:0' proves that Start gets no argument at all.
    Lua(R"(
        LoginPanel = {}
        function LoginPanel.Awake(o) hear('awake:' .. o.name) end
        function LoginPanel.Start(...) hear('start:' .. select('#', ...)) end
        function LoginPanel.OnClick(go) hear('click:' .. (go and go.name or 'none')) end
    )");
    const Ref<LuaBehaviour> panel = SceneObject::Create("LoginPanel")->AddComponent<LuaBehaviour>();
    EXPECT_EQ(Heard(), "awake:LoginPanel ");
    Step();
    EXPECT_EQ(Heard(), "start:0 ");
    panel->OnClick();
    const Ref<Engine::Button> button = SceneObject::Create("Ok")->AddComponent<Engine::Button>();
    SetGlobal("panel", panel);
    SetGlobal("ok", button->Owner());
    // The second call, with nil, leaves the first binding in place, as the click below shows.
    Lua("panel:AddClick(ok, function(go) hear('bound:' .. go.name) end); panel:AddClick(ok, nil)");
    button->onClick.Emit();
    EXPECT_EQ(Heard(), "click:none bound:Ok ");
    const Engine::LuaFunction bound = panel->buttons.begin()->second;
    panel->Owner().Destroy();
    Step();
    EXPECT_FALSE(bound) << "released when the panel goes";
    EXPECT_EQ(Logged("~LoginPanel was destroy!"), 1);
}

TEST_F(LuaComponentsTest, SoundOperationsCallTheFunctionOfTheirKind) {
    // An operation of kind PopBgmWithTime calls the function registered for PopBgm, with the
    // fade-in and fade-out times as arguments; the one registered under its own kind must stay
    // silent.
    Lua(R"(
        local K = Corvane.SoundOperationType
        Corvane.SoundOperation.RegisterFunction(K.PlaySe, function(path) hear('se:' .. path) end)
        Corvane.SoundOperation.RegisterFunction(K.PopBgm, function(a, b)
            hear('pop:' .. tostring(a) .. ',' .. tostring(b)) end)
        Corvane.SoundOperation.RegisterFunction(K.PopBgmWithTime, function() hear('never') end)
    )");
    // A plain number is taken as a kind too, and 0 already has a function.
    EXPECT_THAT(LuaFailure("Corvane.SoundOperation.RegisterFunction(0, function() end)"),
                HasSubstr("same key"));

    const Ref<SceneObject> object = SceneObject::Create("Se");
    // Adding the component to an active object would play at once, before the path is set.
    object->SetActive(false);
    const Ref<SoundOperation> se = object->AddComponent<SoundOperation>();
    se->path = "ui/click";
    // Enabling is what plays: shown, hidden and shown again gives two sounds, and hiding gives
    // none.
    for (bool shown : {true, false, true}) object->SetActive(shown);
    EXPECT_EQ(Heard(), "se:ui/click se:ui/click ");

    const Ref<SoundOperation> pop = SceneObject::Create("Pop")->AddComponent<SoundOperation>();
    EXPECT_EQ(Heard(), "se: ") << "a new component is enabled, as a PlaySe of no path";
    pop->SetEnabled(false);
    pop->operationType = SoundOperationType::PopBgmWithTime;
    pop->fadeInTime = 0.5f;
    pop->fadeOutTime = 1;
    pop->SetEnabled(true);
    EXPECT_EQ(Heard(), "pop:0.5,1 ");

    // A new kind takes effect at the next enabling, hence the toggle. With no function registered
    // for it, the event logs one error, whereas the direct call from Lua below raises.
    pop->SetEnabled(false);
    pop->operationType = SoundOperationType::PauseBgm;
    pop->SetEnabled(true);
    EXPECT_EQ(TakeErrors("PauseBgm未绑定函数"), 1);
    SetGlobal("pop", pop);
    EXPECT_THAT(LuaFailure("pop:PushBgm()"), HasSubstr("PushBgm"));
}

TEST_F(LuaComponentsTest, SceneAndEffectHooksTellGame) {
    Lua(R"(
        Game = {}
        function Game.OnSceneStart(name) hear('scene:' .. name) end
        function Game.ButtonClickCall(path) hear('se:' .. path) end
    )");
    SceneObject::Create("hooks")->AddComponent<LuaScene>();
    const Ref<SceneObject> player = SceneObject::Create("se");
    // The path has to be set before the player becomes active, since activation plays it
    // immediately. The scene's name is told only in a later step, so 'se' is heard first although
    // LuaScene was added before.
    player->SetActive(false);
    player->AddComponent<LuaSEPlayer>()->se_path = "ui/ok";
    player->SetActive(true);
    Step(2);
    EXPECT_EQ(Heard(), "se:ui/ok scene:" + Engine::Scene::Name() + " ");
}

}  // namespace
