#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

enum class SoundOperationType {
    PlaySe,
    PushBgm,
    PushBgmWithTime,
    PopBgm,
    PopBgmWithTime,
    PauseBgm,
    PauseBgmWithTime,
    UnPauseBgm,
    UnPauseBgmWithTime,
    PlayBattleVoice,
    PlayVoiceTypeByPaint,
    PlayVoiceTypeByCard,
    PlayVoiceTypeByCards,
    PlayVoiceTypes,
    PlayVoiceType,
    PlayVoice,
    StopVoice,
};

/// Performs one sound request of Lua's when it is enabled, through the function that Lua
/// registered for that kind. The kinds with a time act only when their own kind is registered,
/// and then call their base kind's function with the times. Calls are unguarded.
class SoundOperation final : public Engine::Behaviour {
public:
    using Functions = Engine::OrderedMap<int, Engine::LuaFunction>;
    /// By kind; Lua may read it and replace it whole.
    static inline Functions FUNCTIONS;

    /// Throws when the kind has a function already; the first stays.
    static void RegisterFunction(SoundOperationType soundOperationType,
                                 Engine::LuaFunction function);

    SoundOperationType operationType = SoundOperationType::PlaySe;
    std::string path;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    int id = 0;
    std::string language;
    std::string effectKey;
    int type = 0;
    int paintId = 0;
    int cardId = 0;
    std::vector<int> cardIds;
    std::vector<int> types;
    int characterId = 0;

    /// The request of `kind` with this component's settings, whether or not it is registered.
    void Perform(SoundOperationType kind);

private:
    void OnEnable() override;
};

/// The name of a kind, or its number when it has none.
std::string NameOf(SoundOperationType kind);

/// Asks Lua to play one sound effect when it is enabled, as button clicks do.
class LuaSEPlayer final : public Engine::Behaviour {
public:
    std::string descr = "说明";  ///< A note for whoever edits the scene.
    std::string se_path;

private:
    void OnEnable() override;
};

/// Tells Lua the name of the scene when it starts.
class LuaScene final : public Engine::Behaviour {
    void Start() override;
};

}  // namespace Corvane
