/*
 * Unloads model templates from the story's providers once nobody holds them, also when the request
 * comes while the load is still running.
 */
#include "host/actors/model_actor.h"

#include "engine/story/story_host.h"

namespace Corvane::Storlit {

void UnloadTemplate(const std::string& path, const Engine::Object* model) {
    auto* manager = Engine::Story::Runtime::TryGet<Engine::Story::ResourceProviderManager>();
    // A null model skips the holder check and goes straight to the providers.
    if (!manager || (model && manager->HolderCount(*model) > 0)) return;
    for (Engine::Story::ResourceProvider* provider : manager->ConfiguredProviders()) {
        if (provider && provider->IsLoaded(path)) provider->UnloadResource(path);
    }
}

namespace {

Engine::Task LetGo(std::string path, const void* holder) {
    using Engine::Story::Runtime;
    // A second request for the path ends with the running load, and holds nothing more.
    const Engine::Story::Resource resource =
        co_await Runtime::Get<Engine::Story::ResourceProviderManager>().Load<Engine::SceneObject>(
            path, holder);
    // Looked up anew, since the story may have shut down during the wait.
    if (auto* manager = Runtime::TryGet<Engine::Story::ResourceProviderManager>()) {
        // This hold has to go first, or UnloadTemplate would count it and keep the template.
        manager->ReleaseAll(holder);
    }
    UnloadTemplate(path, resource.object.Get());
}

}  // namespace

void LetGoOfTemplateWhenLoaded(std::string path, const void* holder) {
    if (!Engine::Story::Runtime::IsInitialized()) return;
    Engine::Story::Runtime::Host().StartTask(LetGo(std::move(path), holder));
}

}  // namespace Corvane::Storlit
