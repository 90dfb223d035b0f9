/*
 * Gives story tests a fixture with short ways to start the runtime and drive it. Start must come
 * before Play, Tap or Text, since these fetch their services from the running runtime. AddScript
 * files a text under "Scripts/", and Play then takes the bare name. The helpers that start or
 * continue something also step a frame, so that its effect can be seen on return.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/types.h"
#include "engine/motion/types.h"
#include "engine/render/types.h"
#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/types.h"
#include "engine/story/variables.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_input.h"
#include "support/engine_test.h"

namespace Testing {

/// The story engine with its own configuration on a 1920 × 1080 screen; scripts and pictures
/// come from the memory provider.
class StoryTest : public EngineTest {
protected:
    StoryTest()
        : EngineTest({Engine::DeclareMotionTypes, Engine::DeclareAudioTypes,
                      Engine::DeclareRenderTypes, Engine::DeclareToolkitTypes,
                      Engine::DeclareStoryTypes}) {
        Engine::UiInput::Manual().screenSize = {1920, 1080};
    }

    static void Start() {
        Engine::StartTask(Engine::Story::Runtime::Initialize(nullptr));
        Step();
        // A failed ASSERT leaves only this function; the caller goes on, even when it is a
        // fixture's constructor.
        ASSERT_TRUE(Engine::Story::Runtime::IsInitialized());
        Engine::Story::Runtime::Get<Engine::Story::InputManager>().SetProcessInput(true);
    }
    static void AddScript(const std::string& name, std::string_view text) {
        const Engine::Ref<Engine::TextAsset> asset = Engine::Make<Engine::TextAsset>();
        // The asset gets its own copy, so the text passed in may be a temporary.
        asset->bytes = std::string(text);
        Engine::Story::MemoryResourceProvider::Add("Scripts/" + name, asset);
    }
    // Returns after a single frame. A script that waits or fades is still under way then, and the
    // test moves it on with Step, Advance or Tap.
    static void Play(const std::string& name, std::optional<std::string> label = std::nullopt) {
        Engine::StartTask(Player().PreloadAndPlay(name, label));
        Step();
    }
    static Engine::Story::ScriptPlayer& Player() {
        return Engine::Story::Runtime::Get<Engine::Story::ScriptPlayer>();
    }
    static Engine::Story::CustomVariables& Variables() {
        return Engine::Story::Runtime::Get<Engine::Story::CustomVariables>();
    }
    static void Tap() {
        Engine::Story::Runtime::Get<Engine::Story::InputManager>().RequestContinue();
        Step();
    }
    // Gives "unset" for a variable that does not exist, so a test can check that a line never ran.
    // Don't store that word as a value, as the two would look alike.
    static std::string Text(const std::string& name) {
        const Engine::Story::Variable* value = Variables().Get(name);
        return value ? Engine::Story::TextOf(*value) : "unset";
    }
};

}  // namespace Testing
