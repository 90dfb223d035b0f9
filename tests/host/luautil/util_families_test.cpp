/*
 * Tests the families of helpers in `Corvane.Util`: the emoji filter, adapters that turn Lua
 * functions into engine callbacks, memory clearing, and the scene, animation, camera and tween
 * helpers. Many of the adapters keep their Lua handle in the shared list `Util::function_list`,
 * and DisposeFunctions releases the whole list at once, so the callbacks made before it stop
 * working while later ones are unaffected. Handlers append to the global `heard`, which Heard()
 * returns and empties. Most effects appear only after a Step, and errors inside callbacks are
 * expected in the log, not in the caller.
 */
#include <SDL.h>

#include <thread>

#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/ui_input.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util_adapters.h"
#include "host/luautil/util_scene.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using Engine::Ref;
using Engine::SceneObject;
using testing::HasSubstr;

class UtilFamiliesTest : public Testing::HostTest {
protected:
    UtilFamiliesTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        Lua("Util = Corvane.Util; heard = ''; function hear(t) heard = heard .. t .. ' ' end");
    }
    std::string Heard() { return Lua<std::string>("local h = heard; heard = ''; return h"); }
};

TEST_F(UtilFamiliesTest, TheEmojiFilterDropsSurrogatesDingbatsAndWhatIsUnassigned) {
    for (const auto& [text, dropped] : std::vector<std::pair<std::string, bool>>{
             {"\xF0\x9F\x98\x80", true},  // a smiley outside the basic plane
             {"\xE2\x9C\x82", true},      // U+2702, the first dingbat of the range
             {"\xEE\x80\x80", true},      // U+E000, private use
             {"\xCD\xB8", true},          // U+0378, unassigned
             {"a", false},
             {"\xE4\xB8\xAD", false},  // a Chinese character
         }) {
        EXPECT_EQ(Lua<bool>("return Util.FilterEmoji(...)", text), dropped) << text;
    }
    const Ref<Engine::InputField> field =
        SceneObject::Create("field")->AddComponent<Engine::InputField>();
    SetGlobal("field", field);
    Lua("Util.RegisterInputFieldFilterEmoji(field)");
    field->OnSelect();
    // The same filter runs on typed text character by character: of the letter, the smiley, the
    // dingbat and the Chinese character, the first and the last remain.
    field->OnTextInput("a\xF0\x9F\x98\x80\xE2\x9C\x82\xE4\xB8\xAD");
    EXPECT_EQ(field->GetText(), "a\xE4\xB8\xAD");

    // The patterns are read at each call. An empty list filters nothing, not even the smiley,
    // written here as decimal bytes, and a broken pattern raises an error that quotes it.
    Lua("Util.patten = {}");
    EXPECT_FALSE(Lua<bool>("return Util.FilterEmoji('\\240\\159\\152\\128')"));
    Lua("Util.patten = {'[xyz'}");
    EXPECT_THAT(LuaFailure("Util.FilterEmoji('x')"), HasSubstr("[xyz"));
}

TEST_F(UtilFamiliesTest, KeptHandlesAreReleasedTogether) {
    Lua(R"(
        before = Util.ToTweenCallback(function() hear('before') end)
        plain = Util.ToAction(function() hear('plain') end)
        validate = Util.ToInputFieldValidateFunc(function(text, at, c) return c:upper() end)
    )");
    // The list is copied because DisposeFunctions empties it; the copies still show that the
    // handles were released. There are two for three adapters, since ToAction does not put its
    // handle into the list, which is why `plain` still works below.
    const std::vector<Engine::LuaFunction> kept = Util::function_list;
    ASSERT_EQ(kept.size(), 2u);
    Lua("Util.DisposeFunctions()");
    EXPECT_FALSE(kept[0] || kept[1]) << "released";
    EXPECT_TRUE(Util::function_list.empty());
    Lua("after = Util.ToTweenCallback(function() hear('after') end); before(); after(); plain()");
    EXPECT_EQ(TakeErrors("released"), 1) << "the guarded adapter logs the released handle";
    EXPECT_EQ(Heard(), "after plain ");
    // An error inside the guarded adapter is logged and does not reach the Lua code that calls it.
    Lua("guarded = Util.ToTweenCallback(function() error('tween failed', 0) end); guarded()");
    EXPECT_EQ(TakeErrors("tween failed"), 1);
    // A nil function gives nil instead of an adapter that would fail when called.
    EXPECT_TRUE(Lua<bool>("return Util.ToSliderChangeCallBack(nil) == nil"));
}

TEST_F(UtilFamiliesTest, GestureHandlersFromLuaHearTheirGestureUntilDisposed) {
    Lua(R"(
        local G = Engine.Gestures
        G.onTouchStart:AddListener(Util.GestorTouchStartCallback(function(g)
            hear('start:' .. g.fingerCount .. '@' .. g.position.x) end))
        G.onSimpleTap:AddListener(Util.GestorSimpleTouchCallback(function(g) hear('tap') end))
        G.onDragStart:AddListener(Util.GestorDragStartCallback(function(g) hear('drag') end))
    )");
    auto& input = Engine::UiInput::Manual();
    // Pressing and releasing at one place is a tap and no drag, so the drag handler stays silent
    // both here and after the disposal.
    input.Press({50, 60});
    Step();
    input.Release();
    Step();
    EXPECT_EQ(Heard(), "start:1@50 tap ");
    // Disposal releases the handles but does not unsubscribe the listeners. The second tap
    // therefore still reaches the old touch-start and tap handlers, which log one error each.
    Lua("Util.DisposeFunctions()");
    Lua("Engine.Gestures.onTouchUp:AddListener(Util.GestorTouchUpCallback(function() hear('up') "
        "end))");
    input.Press({50, 60});
    Step();
    input.Release();
    Step();
    EXPECT_EQ(Heard(), "up ") << "a handler made after the disposal works";
    EXPECT_EQ(TakeErrors("released"), 2) << "those made before report the released handle";
}

TEST_F(UtilFamiliesTest, TheWebViewStandInStartsPagesAndClosesWhateverLuaSays) {
    Lua(R"(
        view = Engine.WebView.New()
        view.onPageStarted = Util.ToOnPageStarted(function(v, url) hear('started:' .. url) end)
        view.onShouldClose = Util.ToShouldCloseDelegate(function(v) error('refused', 0) end)
        view:Load('https://example.invalid/help')
    )");
    // Load does not call the handler itself; the page start is told in the next frame.
    EXPECT_EQ(Heard(), "");
    Step();
    EXPECT_EQ(Heard(), "started:https://example.invalid/help ");
    // A failing handler must not leave the view open, so the adapter logs the error and answers as
    // if the closing were allowed.
    Lua("view:RequestClose()");
    EXPECT_EQ(TakeErrors("refused"), 1);
    EXPECT_FALSE(Lua<bool>("return view.isOpen")) << "the handler answers yes after an error";
}

TEST_F(UtilFamiliesTest, InputFieldsAndSlidersTakeLuaCallbacks) {
    const Ref<Engine::InputField> field =
        SceneObject::Create("field")->AddComponent<Engine::InputField>();
    SetGlobal("field", field);
    field->OnSelect();
    // A number is a character code, of which 0 inserts nothing, and a text is the character; a
    // validator that gives nothing or fails drops that character and keeps the rest of the chunk.
    for (const auto& [validator, typed, kept, errors] : {
             std::tuple{"return c:upper()", "ab", "AB", 0},
             {"return 0", "ab", "", 0},
             {"return 65", "ab", "AA", 0},
             {"return 0x4E2D", "a", "中", 0},
             {"return nil", "ab", "", 0},
             {"if c:match('%d') then return c end", "12a34", "1234", 0},
             {"if c == 'a' then error('no a') end return c", "bab", "bb", 1},
         }) {
        // Typing adds to the text, so what the previous row left has to go first. The validator
        // registered next takes the place of that row's validator.
        field->SetText("");
        Lua(std::string("Util.RegisterInputFieldOnValidateInputFunc(field, "
                        "Util.ToInputFieldValidateFunc(function(text, at, c) ") +
            validator + " end))");
        // In the row "bab", the 'a' raises one error and is dropped while both 'b's stay; in the
        // row "return 65", each of two letters becomes 'A'.
        field->OnTextInput(typed);
        EXPECT_EQ(field->GetText(), kept) << validator;
        EXPECT_EQ(TakeErrors("no a"), errors) << validator;
    }
}

TEST_F(UtilFamiliesTest, LogCallbacksHearEveryThreadOnTheMainThreadWithoutHearingThemselves) {
    // The listener prints a line for everything it hears. If its own lines came back to it, each
    // would cause another, and the log would hold "heard heard".
    Lua(R"(
        Engine.Application.logMessageReceived:AddListener(Util.ToLogCallback(function(text, trace, kind)
            if text:find('^from') then hear(text .. ':' .. kind) end
            print('heard ' .. text)
        end))
    )");
    const std::thread::id main = std::this_thread::get_id();
    // The thread is joined before Lua prints, which fixes the order of the two lines. The number
    // after each text is its kind: 2 for the warning and 3 for the print.
    std::thread([] { Engine::Log::Warning("from a worker"); }).join();
    Lua("print('from Lua')");
    EXPECT_EQ(Heard(), "") << "lines are told at the beginning of the next frame";
    // More than one frame, so that a listener hearing its own lines would have time to show it.
    Step(3);
    EXPECT_EQ(Heard(), "from a worker:2 from Lua:3 ");
    EXPECT_EQ(Logged("heard heard"), 0) << "a listener does not hear its own lines";
    EXPECT_EQ(std::this_thread::get_id(), main);
}

TEST_F(UtilFamiliesTest, LowMemoryWarningsCallEveryLuaHandlerInOrder) {
    Lua("Util.SetLowMemoryLuaDelegate(function() hear('first') end)");
    // A second handler is added to the first and does not replace it.
    Lua("Util.SetLowMemoryLuaDelegate(function() hear('second') end)");
    SDL_Event event{};
    event.type = SDL_APP_LOWMEMORY;
    // The event waits in SDL's queue until the next step handles it. SDL copies it on pushing, so
    // the same variable can be pushed again below.
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Heard(), "first second ");
    // The failing handler is the last of three; its error is logged and the first two are still
    // heard.
    Lua("Util.SetLowMemoryLuaDelegate(function() error('no room', 0) end)");
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Heard(), "first second ");
    EXPECT_EQ(TakeErrors("no room"), 1);
}

TEST_F(UtilFamiliesTest, AClearingCallsBackOnceTheUnusedAssetsAreGone) {
    const Ref<Engine::Bundle> bundle =
        Engine::Bundle::FromBytes(Engine::BuildZip({{"note.txt", "hello"}}), "ui");
    // A weak reference does not keep the asset in use, so the clearing may unload it even though
    // the bundle itself is still held.
    const Engine::WeakRef<Engine::Object> note = bundle->LoadAsset<Engine::TextAsset>("note");
    ASSERT_TRUE(note);
    // The callback runs while the object "ClearMemoryDelegate" still exists, hence 'done:true';
    // the object goes afterwards. The second clearing has no callback and must clean up as well.
    Lua(R"(
        Util.StartClearMemoryCoroutine(function()
            hear('done:' .. tostring(Engine.SceneObject.Find('ClearMemoryDelegate') ~= nil))
        end)
        Util.StartClearMemoryCoroutine(nil)
    )");
    EXPECT_TRUE(note) << "the clearing has only begun";
    EXPECT_TRUE(Engine::Scene::Find("ClearMemoryDelegate"));
    Step(5);
    EXPECT_EQ(Heard(), "done:true ");
    EXPECT_FALSE(note);
    EXPECT_FALSE(Engine::Scene::Find("ClearMemoryDelegate")) << "both objects are gone";

    Lua("Util.StartClearMemoryCoroutine(function() error('callback failed', 0) end)");
    // The callback's error is logged once and ends the clearing before its object is removed.
    Step(5);
    EXPECT_EQ(TakeErrors("callback failed"), 1);
    EXPECT_TRUE(Engine::Scene::Find("ClearMemoryDelegate")) << "a failed clearing leaves it";
    Lua("Util.ClearMemory(); Util.CleanLuaRef()");
}

TEST_F(UtilFamiliesTest, SceneHelpersFindAndChangeObjects) {
    // The tree holds two objects called 'target', at root/a/b and at root/other. FindChild must
    // return the first, which lies deeper, so it searches a whole branch before the next one; a
    // search level by level would find the other. The objects are globals because each claim below
    // runs as its own chunk.
    Lua(R"(
        root = Engine.SceneObject.New('root')
        local function child(parent, name)
            local o = Engine.SceneObject.New(name); o.transform:SetParent(parent.transform); return o
        end
        a = child(root, 'a'); b = child(a, 'b'); deep = child(b, 'target')
        other = child(root, 'other'); child(other, 'target')
        for i = 1, 5 do child(other, 'extra') end
        sprite = Engine.Sprite.Create(Engine.Texture.New(4, 4))
    )");
    for (const char* claim : {
             "Util.Child(root, 'a/b') == b and Util.Child(root.transform, 'nope') == nil",
             "Util.Peer(a, 'other') == other and Util.Peer(root, 'a') == nil",
             "Util.FindChild(root.transform, 'target') == deep.transform",
             "ExtensionUtil.GetPath(deep.transform) == 'root/a/b/target'",
             "Util.NewGameObject().name == 'New Scene Object'",
             "Util.NewObjectByType(Engine.SceneObject).transform ~= nil",
             "Util.LoadSprite('icons', 'badge') == nil and Util.LoadSprite(sprite) == sprite",
         }) {
        EXPECT_TRUE(Lua<bool>(std::string("return ") + claim)) << claim;
    }
    // The layer has to reach `deep`, two levels below `a`. ClearChild only marks the children for
    // destruction, so all 6, the target and five extras, are still counted until the step.
    Lua("Util.ModifyLayer(a.transform, 5); Util.ClearChild(other.transform)");
    EXPECT_EQ(Lua<int>("return deep.layer"), 5);
    EXPECT_EQ(Lua<int>("return other.transform.childCount"), 6) << "until the frame ends";
    Step();
    EXPECT_EQ(Lua<int>("return other.transform.childCount"), 0);
    EXPECT_THAT(LuaFailure("Util.NewObjectByType(Engine.Transform)"), HasSubstr("constructor"));
}

TEST_F(UtilFamiliesTest, AFixedAnimationFrameShowsThePoseAndPlaysOnAfterwards) {
    // The clip moves x from 3 at time 0 to 13 at time 1, and the animator begins disabled.
    Lua(R"(
        local clip = Engine.AnimationClip.New()
        clip.curves = {{component = 'Engine.Transform', property = 'localPosition', axis = 0,
                        keys = {{time = 0, value = 3}, {time = 1, value = 13}}}}
        local controller = Engine.AnimatorController.New()
        controller.states = {{name = 'move', clip = clip}}
        hero = Engine.SceneObject.New('hero')
        animator = hero:AddComponent(Engine.Animator)
        animator.controller = controller
        animator.enabled = false
        Util.FixAnimationFrame(animator)
    )");
    // The pose of time 0 is applied inside the call, without a frame. The animator stays disabled
    // for now and is enabled by itself during the next steps, after which x grows beyond 3.
    EXPECT_FLOAT_EQ(Lua<float>("return hero.transform.localPosition.x"), 3);
    EXPECT_FALSE(Lua<bool>("return animator.enabled"));
    EXPECT_EQ(Logged("FixAnimationFrame"), 1);
    Step(3);
    EXPECT_TRUE(Lua<bool>("return animator.enabled"));
    EXPECT_GT(Lua<float>("return hero.transform.localPosition.x"), 3);
}

TEST_F(UtilFamiliesTest, TheMainCameraIsTheFirstBaseCameraThatDrawsToTheScreen) {
    // `flower` is left with the same settings as `main` and is created first, so only its name can
    // exclude it. The overlay is passed over for its kind and `off` for being disabled.
    Lua(R"(
        local function camera(name)
            return Engine.SceneObject.New(name):AddComponent(Engine.Camera)
        end
        flower = camera('BGFlowerCamera')
        overlay = camera('Overlay'); overlay.kind = Engine.CameraKind.Overlay
        off = camera('Off'); off.enabled = false
        main = camera('Main')
        later = camera('Later')
    )");
    EXPECT_TRUE(Lua<bool>("return Util.GetMainCamera() == main"));
    // With both remaining candidates out, the answer is nil; `flower` does not serve as a
    // substitute.
    Lua("main.sceneObject:SetActive(false); later.enabled = false");
    EXPECT_TRUE(Lua<bool>("return Util.GetMainCamera() == nil"));
}

TEST_F(UtilFamiliesTest, ParabolasAndTweensReportedToLua) {
    // The arc adds 4 * height * t * (1 - t) to y: at 0.5 that is 2, on top of the midpoint (1, 0,
    // 2). At 1.5 the straight part stops at the end point, so x stays 2, but the arc goes on and
    // gives 4 * 2 * 1.5 * -0.5 = -6.
    for (const char* claim : {
             "Util.Parabola(V(0, 0, 0), V(2, 0, 4), 2, 0) == V(0, 0, 0)",
             "Util.Parabola(V(0, 0, 0), V(2, 0, 4), 2, 1) == V(2, 0, 4)",
             "Util.Parabola(V(0, 0, 0), V(2, 0, 4), 2, 0.5) == V(1, 2, 2)",
             "Util.Parabola(V(0, 0, 0), V(2, 0, 4), 2, 1.5) == V(2, -6, 4)",
             "Util.Parabola(Engine.Vector2.New(0, 0), Engine.Vector2.New(2, 2), 1, 0.5) == "
             "Engine.Vector2.New(1, 2)",
         }) {
        EXPECT_TRUE(Lua<bool>(std::string("V = Engine.Vector3.New; return ") + claim)) << claim;
    }
    EXPECT_EQ(Util::Parabola({}, {2, 0, 4}, 2, std::nanf("")).x, 0) << "not a number counts as 0";
    // `V` is still the global that the claims above set.
    Lua(R"(
        values = {}
        Util.TwirlaTo(0, 10, 1, function(v) values[#values + 1] = v end, nil)
        mover = Engine.SceneObject.New('mover')
        Util.DoPartial(mover.transform, V(0, 0, 0), V(4, 0, 0), 1, 0.5)
    )");
    // Runs past the duration of 1 that both tweens have, so each must rest on its end value. The
    // values on the way must never fall, and there must be more than ten of them, which rules out
    // a jump straight to the end.
    Advance(1.2);
    EXPECT_FLOAT_EQ(Lua<float>("return values[#values]"), 10);
    EXPECT_TRUE(
        Lua<bool>("for i = 2, #values do if values[i] < values[i - 1] then return false "
                  "end end return #values > 10"));
    EXPECT_TRUE(Lua<bool>("return mover.transform.position == V(4, 0, 0)"));
}

}  // namespace
