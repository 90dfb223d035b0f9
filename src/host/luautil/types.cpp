/*
 * Declares to the script engine what Lua may reach of the utilities and components in this
 * directory, and under which names. `DeclareLuautilTypes` is the entry: it runs the two helpers
 * for the conversion and scene functions and for the component classes, then adds the general
 * utilities itself. Most entries bind a C++ function directly; small lambdas stand where the
 * result or the arguments need adapting. The methods of `SoundOperation` are generated from a list
 * of kinds, so that list and the enum must be kept in step.
 */
#include "host/luautil/types.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/script/declare.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/rect_layout.h"
#include "engine/toolkit/slider.h"
#include "host/luautil/clear_memory.h"
#include "host/luautil/lua_behaviour.h"
#include "host/luautil/lua_delegate_behavior.h"
#include "host/luautil/sound_operation.h"
#include "host/luautil/util.h"
#include "host/luautil/util_adapters.h"
#include "host/luautil/util_http.h"
#include "host/luautil/util_scene.h"

namespace Corvane {
namespace {

using Engine::Arguments;
using Engine::Value;

void DeclareUtilFamilies(Engine::Declarations& types) {
    namespace U = Util;
    using Engine::Vector2;
    using Engine::Vector3;
    // Each text gives the script name and then its parameter names. The nine `Gestor...` names
    // share one converter, `ToGestureHandler`, so a change to it reaches all of them. `Parabola`
    // is declared twice under one text, for `Vector3` and for `Vector2`; the casts are needed
    // because the bare name of an overloaded function does not say which address is meant.
    // `CreatePrefabWithEditorEnv` and the `LoadSprite` with two parameters ignore what they are
    // given and return a default `Value`, while the `LoadSprite` with one hands its sprite back.
    types.Module("Corvane.Util")
        .StaticProperty<&U::patten, &U::SetPatten>("patten")
        .Static<&U::ToAction>("ToAction(luafunc)")
        .Static<&U::ToFloatAction>("ToFloatAction(luafunc)")
        .Static<&U::ToBoolAction>("ToBoolAction(luafunc)")
        .Static<&U::ToLogCallback>("ToLogCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorDragStartCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorDragCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorDragEndCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorTouchDownCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorTouchStartCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorTouchUpCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorSimpleTouchCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorPinchInCallback(luafunc)")
        .Static<&U::ToGestureHandler>("GestorPinchOutCallback(luafunc)")
        .Static<&U::ToTweenCallback>("ToTweenCallback(luafunc)")
        .Static<&U::ToSpineEntryDelegate>("ToSpineEntryDelegate(luafunc)")
        .Static<&U::ToSpineEventDelegate>("ToSpineEventDelegate(luafunc)")
        .Static<&U::ToSliderEvent>("ToSliderEvent(luafunc)")
        .Static<&U::ToOnPageStarted>("ToOnPageStarted(luafunc)")
        .Static<&U::ToShouldCloseDelegate>("ToShouldCloseDelegate(luafunc)")
        .Static("ToSliderChangeCallBack(luafunc)",
                [](Engine::LuaFunction luafunc) -> std::optional<Engine::Callback<void(float)>> {
                    // Called before the test below, so whatever the conversion does with an empty
                    // function still happens.
                    auto callback = U::ToSliderChangeCallBack(luafunc);
                    // An empty function yields no callback at all, rather than a callback wrapped
                    // around nothing.
                    if (!luafunc) return std::nullopt;
                    return callback;
                })
        .Static<&U::ToInputFieldValidateFunc>("ToInputFieldValidateFunc(luafunc)")
        .Static<&U::RegisterSliderChangeFunc>("RegisterSliderChangeFunc(slider, func)")
        .Static<&U::RegisterInputFieldOnValidateInputFunc>(
            "RegisterInputFieldOnValidateInputFunc(input, func)")
        .Static<&U::FilterEmoji>("FilterEmoji(addedChar)")
        .Static<&U::RegisterInputFieldFilterEmoji>("RegisterInputFieldFilterEmoji(input)")
        .Static<&U::DisposeFunctions>("DisposeFunctions")
        .Static<&U::NewGameObject>("NewGameObject")
        .Static<&U::NewObjectByType>("NewObjectByType(type)")
        .Static<&U::Child>("Child(go, subnode)")
        .Static<&U::Peer>("Peer(go, subnode)")
        .Static<&U::FindChild>("FindChild(trans, goName)")
        .Static<&U::ClearChild>("ClearChild(transform)")
        .Static<&U::ModifyLayer>("ModifyLayer(transform, layer)")
        .Static<&U::SetBehaviorEnable>("SetBehaviorEnable(behaviour, enabled)")
        .Static<&U::SetMonoState>("SetMonoState(behaviour, enabled)")
        .Static<static_cast<Vector3 (*)(Vector3, Vector3, float, float)>(&U::Parabola)>(
            "Parabola(start, end, height, t)")
        .Static<static_cast<Vector2 (*)(Vector2, Vector2, float, float)>(&U::Parabola)>(
            "Parabola(start, end, height, t)")
        .Static<&U::GetMainCamera>("GetMainCamera")
        .Static<&U::FixAnimationFrame>("FixAnimationFrame(animator)")
        .Static<&U::DoPartial>("DoPartial(transform, start, end, height, t)")
        .Static<&U::TwirlaTo>("TwirlaTo(from, to, time, luafunc, onend)")
        .Static("CreatePrefabWithEditorEnv(path)", [](const std::string&) { return Value(); })
        .Static("LoadSprite(bundle, name)",
                [](const std::string&, const std::string&) { return Value(); })
        .Static("LoadSprite(sprite)", [](Engine::Ref<Engine::Sprite> sprite) { return sprite; })
        .Static<&U::ClearMemory>("ClearMemory")
        .Static<&U::StartClearMemoryCoroutine>("StartClearMemoryCoroutine(callback)")
        .Static<&U::CleanLuaRef>("CleanLuaRef")
        .Static<&U::SetLowMemoryLuaDelegate>("SetLowMemoryLuaDelegate(luafunc)");
    // A module of its own, outside `Corvane.Util`, so scripts find `GetPath` under
    // `ExtensionUtil`.
    types.Module("ExtensionUtil").Static<&ExtensionUtil::GetPath>("GetPath(transform)");
}

// Declares the component classes and the sound enum. A class is listed with its base, and members
// that are not named here, such as the `buttons` maps, get no script name from this function.
void DeclareComponents(Engine::Declarations& types) {
    using Engine::Behaviour;
    using Engine::ByName;
    using Engine::Saved;
    using D = LuaDelegateBehavior;
    // The handler fields are left out and their setters declared instead. That matters for the
    // three per-frame handlers: a setter ends in `WakeSteps`, which rebuilds the call that the
    // frame uses, whereas writing `_onupdate` directly would leave the earlier call running.
    // `testString` is the one field declared.
    types.Class<D, Behaviour>("Corvane.LuaDelegateBehavior")
        .Field<&D::testString>("testString")
        .Method<&D::ForceAwake>("ForceAwake")
        .Method<&D::HandAwake>("HandAwake")
        .Method<&D::InitDelegate>("InitDelegate(onstart, onupdate, ondestroy)")
        .Method<&D::SetOnStartDelegate>("SetOnStartDelegate(luafunc)")
        .Method<&D::SetOnUpdateDelegate>("SetOnUpdateDelegate(luafunc)")
        .Method<&D::SetOnDestroyDelegate>("SetOnDestroyDelegate(luafunc)")
        .Method<&D::SetOnFixUpdateDelegate>("SetOnFixUpdateDelegate(luafunc)")
        .Method<&D::SetOnEnabledDelegate>("SetOnEnabledDelegate(luafunc)")
        .Method<&D::SetOnDisableDelegate>("SetOnDisableDelegate(luafunc)")
        .Method<&D::SetOnLastUpdateDelegate>("SetOnLastUpdateDelegate(luafunc)")
        .Method<&D::SetOnColliderEnterDelegate>("SetOnColliderEnterDelegate(luafunc)")
        .Method<&D::SetOnColliderExitDelegate>("SetOnColliderExitDelegate(luafunc)")
        .Method<&D::SetColliderStayDelegate>("SetColliderStayDelegate(luafunc)")
        .Method<&D::SetTwirlaToDelegate>("SetTwirlaToDelegate(start, to, duration, setter)")
        .Method<&D::ClearDelegates>("ClearDelegates")
        .Method<&D::AddClick>("AddClick(go, luafunc)")
        .Method<&D::RemoveClick>("RemoveClick(go)")
        .Method<&D::ClearClick>("ClearClick")
        .Method<&D::ClearKeywordFunc>("ClearKeywordFunc")
        .Method<&D::AddFrameEvent>("AddFrameEvent(eventname, onevent)")
        .Method<&D::OnAnimEvent>("OnAnimEvent(eventname)")
        .Method<&D::ScreenPointToUIPoint>("ScreenPointToUIPoint(rect, pos, cam)");

    // `OnClick` and `OnClickEvent`, the targets of scene events, carry `ByName`; the three methods
    // that manage click handlers do not.
    types.Class<LuaBehaviour, View>("Corvane.LuaBehaviour")
        .Method<&LuaBehaviour::AddClick>("AddClick(go, luafunc)")
        .Method<&LuaBehaviour::RemoveClick>("RemoveClick(go)")
        .Method<&LuaBehaviour::ClearClick>("ClearClick")
        .Method<&LuaBehaviour::OnClick>("OnClick", ByName)
        .Method<&LuaBehaviour::OnClickEvent>("OnClickEvent(go)", ByName);

    using K = SoundOperationType;
    // Pairs each script name with its enum value. A new kind has to be added here, in the enum, in
    // `names`, in the switch of `Perform` and in `kinds` below. Suppose one is appended with value
    // 17: without its entry in `names`, `NameOf` would return "17" and the generated method would
    // bear that name; without its case in `Perform`, calling it would throw.
    types
        .Enum<K>("Corvane.SoundOperationType", {{"PlaySe", K::PlaySe},
                                                {"PushBgm", K::PushBgm},
                                                {"PushBgmWithTime", K::PushBgmWithTime},
                                                {"PopBgm", K::PopBgm},
                                                {"PopBgmWithTime", K::PopBgmWithTime},
                                                {"PauseBgm", K::PauseBgm},
                                                {"PauseBgmWithTime", K::PauseBgmWithTime},
                                                {"UnPauseBgm", K::UnPauseBgm},
                                                {"UnPauseBgmWithTime", K::UnPauseBgmWithTime},
                                                {"PlayBattleVoice", K::PlayBattleVoice},
                                                {"PlayVoiceTypeByPaint", K::PlayVoiceTypeByPaint},
                                                {"PlayVoiceTypeByCard", K::PlayVoiceTypeByCard},
                                                {"PlayVoiceTypeByCards", K::PlayVoiceTypeByCards},
                                                {"PlayVoiceTypes", K::PlayVoiceTypes},
                                                {"PlayVoiceType", K::PlayVoiceType},
                                                {"PlayVoice", K::PlayVoice},
                                                {"StopVoice", K::StopVoice}})
        .Open();
    using S = SoundOperation;
    // Kept in a variable because the methods are added further down, once their names have been
    // built.
    auto operation = types.Class<S, Behaviour>("Corvane.SoundOperation");
    // `FUNCTIONS` is static and shared by all components, so it is not marked `Saved`; the
    // thirteen settings that belong to a single component are.
    operation.StaticField<&S::FUNCTIONS>("FUNCTIONS")
        .Static<&S::RegisterFunction>("RegisterFunction(soundOperationType, function)")
        .Field<&S::operationType>("operationType", Saved)
        .Field<&S::path>("path", Saved)
        .Field<&S::fadeInTime>("fadeInTime", Saved)
        .Field<&S::fadeOutTime>("fadeOutTime", Saved)
        .Field<&S::id>("id", Saved)
        .Field<&S::language>("language", Saved)
        .Field<&S::effectKey>("effectKey", Saved)
        .Field<&S::type>("type", Saved)
        .Field<&S::paintId>("paintId", Saved)
        .Field<&S::cardId>("cardId", Saved)
        .Field<&S::cardIds>("cardIds", Saved)
        .Field<&S::types>("types", Saved)
        .Field<&S::characterId>("characterId", Saved);
    // Static, so the lambda below can read `kinds[i]` without capturing it. Unlike `names`, the
    // order here is free, since each method's name is computed from the same element as its
    // action.
    static constexpr K kinds[] = {K::PlaySe,
                                  K::PushBgm,
                                  K::PushBgmWithTime,
                                  K::PopBgm,
                                  K::PopBgmWithTime,
                                  K::PauseBgm,
                                  K::PauseBgmWithTime,
                                  K::UnPauseBgm,
                                  K::UnPauseBgmWithTime,
                                  K::PlayBattleVoice,
                                  K::PlayVoiceTypeByPaint,
                                  K::PlayVoiceTypeByCard,
                                  K::PlayVoiceTypeByCards,
                                  K::PlayVoiceTypes,
                                  K::PlayVoiceType,
                                  K::PlayVoice,
                                  K::StopVoice};
    // Built once, on the first call, and kept until the program ends, so a name passed to `Method`
    // remains valid even if just a reference to it is held.
    static const std::vector<std::string> kindNames = [] {
        std::vector<std::string> all;
        // Index 2 gives the name "PushBgmWithTime" and a method that runs `Perform` with that
        // kind, which calls the `PushBgm` function with the path and both times. These methods
        // skip the check in `OnEnable`: a kind whose function is not registered throws here
        // instead of logging an error.
        for (K kind : kinds) all.push_back(NameOf(kind));
        return all;
    }();
    // One method per kind, each performing its own row.
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        (operation.Method(kindNames[i], [](S& self) { self.Perform(kinds[i]); }), ...);
    }
    (std::make_index_sequence<std::size(kinds)>());

    // Declared without the `Corvane.` prefix, as is `LuaScene`, so the bare name is the one to use
    // when referring to it.
    types.Class<LuaSEPlayer, Behaviour>("LuaSEPlayer")
        .Hidden()
        .Field<&LuaSEPlayer::descr>("descr", Saved)
        .Field<&LuaSEPlayer::se_path>("se_path", Saved);
    // Has no settings to declare; its `Start` reads the scene's name by itself.
    types.Class<LuaScene, Behaviour>("LuaScene").Hidden();
    types.Class<ClearMemoryDelegate, Behaviour>("Corvane.ClearMemoryDelegate")
        .Method<&ClearMemoryDelegate::ClearMemoryCoroutine>("ClearMemoryCoroutine(callback)");
}

}  // namespace

// Declares this directory's script types into `types`. An addition to `Corvane.Util` can go here
// or in `DeclareUtilFamilies`, as both name the same module.
void DeclareLuautilTypes(Engine::Declarations& types) {
    DeclareUtilFamilies(types);
    DeclareComponents(types);
    namespace U = Util;
    // The four properties have a getter and no setter, unlike `patten`, which was declared with
    // both. `Random` comes in an integer and a float form under one text, again picked by casts.
    // `CreateOrOPenFileStr` accepts its three strings and does nothing, so a script that calls it
    // gets no file and no error.
    types.Module("Corvane.Util")
        .StaticProperty<&U::DataPath>("DataPath")
        .StaticProperty<&U::DataPath2>("DataPath2")
        .StaticProperty<&U::NetAvailable>("NetAvailable")
        .StaticProperty<&U::IsWifi>("IsWifi")
        .Static<&U::AppContentPath>("AppContentPath")
        .Static<&U::GetRelativePath>("GetRelativePath")
        .Static<&U::GetRunningPlatform>("GetRunningPlatform")
        .Static<&U::CheckEnvironment>("CheckEnvironment")
        .Static<&U::CheckRuntimeFile>("CheckRuntimeFile")
        .Static<&U::Log>("Log(text)")
        .Static<&U::LogWarning>("LogWarning(text)")
        .Static<&U::LogError>("LogError(text)")
        .Static("CallMethod(module, func, ...)",
                [](const std::string& module, const std::string& func, Arguments args) {
                    // `args` takes what follows the two names: `CallMethod("Game", "OnSceneStart",
                    // "x")` passes on a single argument. The results go back to the script as one
                    // list.
                    return Engine::AsList(U::CallMethod(module, func, args));
                })
        .Static("CallFunction(func, ...)",
                [](const std::string& func, Arguments args) {
                    // Same shape without a module name, so `args` begins right after the
                    // function's name.
                    return Engine::AsList(U::CallFunction(func, args));
                })
        .Static<&U::LoadMainAssetAtPath>("LoadMainAssetAtPath(assetPath)")
        .Static<&U::UnLoadMainAssetAtPath>("UnLoadMainAssetAtPath(assetPath)")
        .Static<&U::InitLuaLoadResFunction>("InitLuaLoadResFunction(luafunc)")
        .Static<&U::Int>("Int(value)")
        .Static<&U::Long>("Long(value)")
        .Static<&U::Float>("Float(value)")
        .Static<static_cast<int (*)(int, int)>(&U::Random)>("Random(min, max)")
        .Static<static_cast<float (*)(float, float)>(&U::Random)>("Random(min, max)")
        .Static<&U::Uid>("Uid(uid)")
        .Static<&U::GetTime>("GetTime")
        .Static<&U::GetCurrentTimestamp>("GetCurrentTimestamp")
        .Static<&U::md5>("md5(source)")
        .Static<&U::md5file>("md5file(file)")
        .Static<&U::SaveFile>("SaveFile(filename, filedata)")
        .Static<&U::LoadFile>("LoadFile(filename)")
        .Static<&U::DeleteFile>("DeleteFile(filename)")
        .Static<&U::GetFileText>("GetFileText(path)")
        .Static<&U::LoadDebugFile>("LoadDebugFile(path)")
        .Static<&U::DebugLuaPath>("DebugLuaPath")
        .Static("CreateOrOPenFileStr(path, name, info)",
                [](const std::string&, const std::string&, const std::string&) {})
        .Static<&U::luatableToJSON>("luatableToJSON(table)")
        .Static<&U::TableToDic>("TableToDic(table)")
        .Static<&U::DoDecompress>("DoDecompress(bytes)")
        .Static<&U::Decompress>("Decompress(bytes)")
        .Static<&U::RequestImageFromUrl>("RequestImageFromUrl(url, luafunc)")
        .Static("CreateHttpDelegate(url, posts, headers, luafunc, body)",
                [](const std::string& url, const std::string& posts, const Engine::Table& headers,
                   const Engine::LuaFunction& luafunc, std::optional<Engine::Bytes>) {
                    // The optional fifth argument, `body`, is accepted but not passed on, so calls
                    // with and without it make the same request.
                    U::CreateHttpDelegate(url, posts, headers, luafunc);
                });
}

}  // namespace Corvane
