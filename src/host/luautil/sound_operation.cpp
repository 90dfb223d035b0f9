/*
 * Turns a component's saved settings into one call of a Lua function looked up by sound kind. Lua
 * fills the static table through `RegisterFunction`; enabling a component checks that table, and
 * `Perform` then picks the function and the arguments for the kind. The table is shared by every
 * `SoundOperation`, so registration has to come before the component is enabled. Two small
 * components at the end report to Lua's `Game` table instead, without using the sound table.
 */
#include "host/luautil/sound_operation.h"

#include <array>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

// Indexed by the enum's value, so the order must match `SoundOperationType`: `PopBgm` is 3 and its
// name stands at index 3. A kind inserted in one place alone shifts the names after it.
constexpr std::array<std::string_view, 17> names = {"PlaySe",
                                                    "PushBgm",
                                                    "PushBgmWithTime",
                                                    "PopBgm",
                                                    "PopBgmWithTime",
                                                    "PauseBgm",
                                                    "PauseBgmWithTime",
                                                    "UnPauseBgm",
                                                    "UnPauseBgmWithTime",
                                                    "PlayBattleVoice",
                                                    "PlayVoiceTypeByPaint",
                                                    "PlayVoiceTypeByCard",
                                                    "PlayVoiceTypeByCards",
                                                    "PlayVoiceTypes",
                                                    "PlayVoiceType",
                                                    "PlayVoice",
                                                    "StopVoice"};

// True for 0 to 16. A value outside the enum can still arrive through a cast from a number, and
// this keeps it from indexing past the table.
bool IsNamed(SoundOperationType kind) {
    return int(kind) >= 0 && std::size_t(kind) < names.size();
}

const Engine::LuaFunction& FunctionOf(SoundOperationType kind) {
    const Engine::LuaFunction* found = Engine::Find(SoundOperation::FUNCTIONS, int(kind));
    // Looks up the kind it is given, which for the timed kinds is the base kind, so the error
    // names `PushBgm` even when `PushBgmWithTime` was asked for.
    if (!found) {
        throw Engine::Error("The given key '{}' was not present in the dictionary.", NameOf(kind));
    }
    return *found;
}

}  // namespace

std::string NameOf(SoundOperationType kind) {
    // Kind 1 gives "PushBgm", while a value of 20 gives "20", so error messages can be built for a
    // bad kind too.
    return IsNamed(kind) ? std::string(names[std::size_t(kind)]) : std::to_string(int(kind));
}

void SoundOperation::RegisterFunction(SoundOperationType soundOperationType,
                                      Engine::LuaFunction function) {
    if (!FUNCTIONS.try_emplace(int(soundOperationType), std::move(function)).second) {
        throw Engine::Error("An item with the same key has already been added. Key: {}",
                            NameOf(soundOperationType));
    }
}

void SoundOperation::OnEnable() {
    // Tests the component's own kind, not the base kind. `PushBgmWithTime` therefore needs key 2
    // to pass here and key 1 for the call in `Perform`; with key 2 alone the lookup there throws.
    if (!FUNCTIONS.contains(int(operationType))) {
        Engine::Log::Error("{}未绑定函数", NameOf(operationType));
        return;
    }
    Perform(operationType);
}

void SoundOperation::Perform(SoundOperationType kind) {
    using K = SoundOperationType;
    // Pinned: the function may replace the table that holds it.
    auto call = [](K base, const auto&... arguments) {
        const Engine::LuaFunction function = FunctionOf(base);
        function.Call(arguments...);
    };
    // Plain and timed kinds reach the same Lua function, which can tell them apart by the argument
    // count: `PushBgm` gets one argument or three, `PopBgm` none or two, `PauseBgm` and
    // `UnPauseBgm` none or one.
    switch (kind) {
        case K::PlaySe: return call(K::PlaySe, path);
        case K::PushBgm: return call(K::PushBgm, path);
        case K::PushBgmWithTime: return call(K::PushBgm, path, fadeInTime, fadeOutTime);
        case K::PopBgm: return call(K::PopBgm);
        case K::PopBgmWithTime: return call(K::PopBgm, fadeInTime, fadeOutTime);
        case K::PauseBgm: return call(K::PauseBgm);
        // Pausing passes just the fade-out time and resuming just the fade-in time.
        case K::PauseBgmWithTime: return call(K::PauseBgm, fadeOutTime);
        case K::UnPauseBgm: return call(K::UnPauseBgm);
        case K::UnPauseBgmWithTime: return call(K::UnPauseBgm, fadeInTime);
        case K::PlayBattleVoice: return call(K::PlayBattleVoice, id, language, effectKey);
        case K::PlayVoiceTypeByPaint: return call(K::PlayVoiceTypeByPaint, type, paintId);
        case K::PlayVoiceTypeByCard: return call(K::PlayVoiceTypeByCard, type, cardId);
        case K::PlayVoiceTypeByCards: return call(K::PlayVoiceTypeByCards, type, cardIds);
        case K::PlayVoiceTypes: return call(K::PlayVoiceTypes, types, characterId);
        case K::PlayVoiceType: return call(K::PlayVoiceType, type, characterId);
        case K::PlayVoice: return call(K::PlayVoice, id);
        case K::StopVoice: return call(K::StopVoice, characterId);
    }
    // Reached for a value outside the enum, since each case above returns.
    throw Engine::Error("the sound operation {} is out of range", int(kind));
}

void LuaSEPlayer::OnEnable() {
    const std::array<Engine::Value, 1> arguments{Engine::ToValue(se_path)};
    Util::CallMethod("Game", "ButtonClickCall", arguments);
}

void LuaScene::Start() {
    const std::array<Engine::Value, 1> arguments{Engine::ToValue(Engine::Scene::Name())};
    Util::CallMethod("Game", "OnSceneStart", arguments);
}

}  // namespace Corvane
