/*
 * Plays one short story chapter two hundred times through the Lua interface and checks that it
 * leaves nothing behind. Host sets up a Lua state that stands in for the game's resource loading,
 * PlayChapter drives the story like a player who taps on, and Measure reads the live totals after
 * a garbage collection. The chapters are played once, on first demand, and the four counts at the
 * end compare the three footprints taken on the way.
 */
#include "engine/assets/asset.h"
#include "engine/audio/types.h"
#include "engine/motion/types.h"
#include "engine/render/sprite.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/story/choice_ui.h"
#include "engine/story/configuration.h"
#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/story/types.h"
#include "engine/story/ui_manager.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_input.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/novel/assigned_resources.h"
#include "host/novel/configuration_provider.h"
#include "host/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using namespace Corvane;
namespace Story = Engine::Story;

// Taking "Stay" adds 1 to the Gold that PlayChapter passes in, 2 + 1 = 3, and PlayChapter waits
// for exactly this result. "Leave" ends the chapter without the addition.
constexpr std::string_view chapter = R"(*start
@back room Fade:0.1
@char Mia Appearance:smile Pos:0.3 Blur:0.5 Tint:#FFC0C0 Fade:0.1
Mia: Hello, {PlayerName}.
@choice "Stay" Goto:stay Set:"Path=stay"
@choice "Leave" Goto:leave
*stay
@set Gold Add:1
The end, {Gold}.
@gameMain
*leave
@gameMain
)";

/// The host's Lua state, whose `Game.HostraLoadResource` makes a new picture each time it is
/// asked for one, as a bundle that was let go of does, and serves the story's configuration and
/// table.
LuaManager& Host() {
    static LuaManager* const lua = [] {
        Bench::Declare({DeclareMotionTypes, DeclareAudioTypes, DeclareRenderTypes,
                        DeclareToolkitTypes, DeclareStoryTypes, DeclareHostTypes});
        UiInput::Manual().screenSize = {1920, 1080};
        SceneObject::Create("GameManager");
        LuaManager& manager =
            AppFacade::Instance().AddManager<LuaManager>(std::string(ManagerName::Lua));
        LuaState& state = manager.State();
        // Every call makes a new texture and sprite, so a chapter that fails to release its
        // pictures shows up in the texture and object counts.
        const Function picture = Function::Wrap([](Arguments) {
            const Ref<Texture> texture = Texture::Create(64, 128);
            for (int y = 0; y < 128; ++y) texture->SetPixel(32, y, {1, 0.5f, 0.5f, 1});
            return ToValue(Ref<Object>(Sprite::Create(texture)));
        });
        state.DoString(
            "loaded = {}; local picture = ...; Game = {"
            "HostraLoadResource = function(p) if p:find('%.png$') then "
            "return picture() end; return loaded[p] end,"
            "HostraUnLoadResource = function() end}",
            "bench", std::array{ToValue(picture)});
        // Files an object under its path in the Lua table `loaded`. Path and object travel as
        // arguments of the chunk, so neither has to be quoted into Lua source. A path that was
        // never put there loads as nil, unless it ends in .png and gets a new picture.
        const auto put = [&](const std::string& path, Ref<Object> object) {
            state.DoString("local p, o = ...; loaded[p] = o", "bench",
                           std::array{ToValue(path), ToValue(object)});
        };
        // Gives the story a default object of each configuration type, under the path made of the
        // provider's prefix, the type's short name and ".asset".
        for (const Type* type : Story::ConfigurationTypes()) {
            Ref<Object> configuration(type->Create());
            // The cast gives null for the other types, so only the text printer's configuration is
            // changed.
            if (auto* printer =
                    dynamic_cast<Story::TextPrinterConfiguration*>(configuration.Get())) {
                printer->revealSpeed = 0;
            }
            put(std::string(AssignedResources::PeltoConfigurationProvider::pathPrefix) +
                    std::string(type->ShortName()) + ".asset",
                configuration);
        }
        const Ref<AssignedResources::AssignedResources> table =
            Make<AssignedResources::AssignedResources>();
        // The last column is the path that the Lua loader receives. "Assets/chapter.txt" must
        // therefore match the `put` below, while the two .png paths are answered with new
        // pictures.
        table->resources = {
            {"chapter", "Scripts/chapter", "Scripts", "Engine.TextAsset", "Assets/chapter.txt"},
            {"room", "Backgrounds/Main/room", "Backgrounds", "Engine.Sprite", "Assets/room.png"},
            {"mia", "Characters/Mia/smile", "Characters", "Engine.Sprite", "Assets/mia.png"}};
        put(std::string(AssignedResources::AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH),
            table);
        const Ref<TextAsset> script = Make<TextAsset>();
        script->bytes = std::string(chapter);
        put("Assets/chapter.txt", script);
        // Comes last, because the configuration, the table and the script must already be in
        // `loaded` when the story asks for them. The frames after it give the start-up time to
        // run.
        state.DoString("Corvane.Storlit.StorlitUtil.Init(function() end)", "bench");
        for (int i = 0; i < 3; ++i) Frame::Step(1.0 / 60);
        return &manager;
    }();
    return *lua;
}

/// Plays the chapter to its end, tapping on and taking the first choice.
void PlayChapter() {
    // `done` turns true only if the results hold Gold as the string '3', although 2 went in as a
    // number. This shows that the choice was taken and that the chapter ran to its end.
    LuaState& lua = Host().State();
    lua.DoString(
        "done = false; Corvane.Storlit.StorlitUtil.Play('chapter', 'start', false, "
        "{PlayerName = 'Ann', Gold = 2}, function(r) done = r.Gold == '3' end)",
        "bench");
    // At most 600 frames, ten seconds of engine time; the loop ends as soon as the callback has
    // reported.
    for (int frame = 0; frame < 600; ++frame) {
        Frame::Step(1.0 / 60);
        if (lua.DoString("return done", "bench").First().As<bool>()) break;
        // The services below can be asked for only while the runtime is up, so frames before that
        // just pass.
        if (!Story::Runtime::IsInitialized()) continue;
        Story::Runtime::Get<Story::InputManager>().RequestContinue();
        const auto& buttons =
            Story::Runtime::Get<Story::UIManager>().GetUI<Story::ChoiceUI>().Buttons();
        // The list is empty until the choice is shown. The front button belongs to the script's
        // first choice, "Stay".
        if (!buttons.empty()) buttons.front()->GetComponent<Button>()->onClick.Emit();
    }
    // Without this check a chapter that got stuck would still be measured, and the counts would
    // describe an unfinished story.
    if (!lua.DoString("return done", "bench").First().As<bool>()) {
        throw Error("the chapter did not end with its results");
    }
    for (int i = 0; i < 2; ++i) Frame::Step(1.0 / 60);
}

// Doubles, so that a gain can be negative when a later measurement is lower.
struct Footprint {
    double objects, textures, lua;
};

// Collects twice because an object with a finaliser is only finalised in the first collection and
// its memory freed in the next. The frame that follows lets the engine act on what was released
// before the totals are read.
Footprint Measure() {
    LuaState& lua = Host().State();
    // The JIT's compiled traces are a cache that may take a new trace at any chapter; they are
    // emptied first, as the player's live counts do.
    lua.DoString(
        "if jit then jit.flush() end; collectgarbage('collect'); collectgarbage('collect')",
        "bench");
    Frame::Step(1.0 / 60);
    return {double(Object::LiveCount()), double(Texture::LiveCount()), double(lua.MemoryInUse())};
}

/// After the first chapter, after 100 in a row and after 100 more.
const std::array<Footprint, 3>& Chapters() {
    // Static, so the two hundred chapters are played once and all four counts read the same three
    // measurements.
    static const std::array<Footprint, 3> measured = [] {
        PlayChapter();
        const Footprint first = Measure();
        // Starts at 1 because the first chapter has been played: 99 more make 100.
        for (int i = 1; i < 100; ++i) PlayChapter();
        const Footprint hundred = Measure();
        for (int i = 0; i < 100; ++i) PlayChapter();
        return std::array{first, hundred, Measure()};
    }();
    return measured;
}

// The pointer to member picks the field to compare. With `&Footprint::lua`, 1 and 2 it gives the
// Lua bytes after chapter 200 less those after chapter 100.
double Gained(double Footprint::*part, int from, int to) {
    return Chapters()[std::size_t(to)].*part - Chapters()[std::size_t(from)].*part;
}

const Bench::Count objects(
    "live objects gained from chapter 1 to 100", [] { return Gained(&Footprint::objects, 0, 1); },
    0);
const Bench::Count textures(
    "textures gained from chapter 1 to 100", [] { return Gained(&Footprint::textures, 0, 1); }, 0);
// The first chapters grow Lua's tables to their working size, once (about 2 KB); from then on a
// chapter leaves nothing behind.
const Bench::Count luaWarmUp(
    "Lua kilobytes gained from chapter 1 to 100",
    [] { return Gained(&Footprint::lua, 0, 1) / 1024; }, 8);
const Bench::Count luaMemory(
    "Lua bytes gained from chapter 100 to 200", [] { return Gained(&Footprint::lua, 1, 2); }, 0);

}  // namespace
