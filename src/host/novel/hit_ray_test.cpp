/*
 * Runs one task whose order matters: the runtime is initialised first, since the variables are
 * fetched from it, and the player's name is set before the novel command executes.
 */
#include "host/novel/hit_ray_test.h"

#include "engine/story/runtime.h"
#include "engine/story/variables.h"
#include "host/novel/novel_commands.h"

namespace Corvane {

namespace Story = Engine::Story;

void HitRayTest::Start() {
    StartTask(Run());
}

Engine::Task HitRayTest::Run() {
    co_await Story::Runtime::Initialize(nullptr);
    Story::Runtime::Get<Story::CustomVariables>().Set("PlayerName", std::string("Hello"));
    const Engine::Ref<Storlit::SwitchToNovelMode> novel =
        Engine::Make<Storlit::SwitchToNovelMode>();
    novel->Assign("ScriptName", "10100");
    novel->Assign("Label", "10101");
    const Story::CancellationToken none;
    co_await novel->Execute(none);
}

}  // namespace Corvane
