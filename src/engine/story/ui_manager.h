#pragma once

#include "engine/base/error.h"
#include "engine/story/custom_ui.h"

namespace Engine::Story {

class StoryHost;
class UIConfiguration;
class ResourceProviderManager;

/// The story's UIs: the engine's own, built in code, and the custom ones that the UI
/// configuration lists, made from their templates when the runtime starts. Main thread only.
class UIManager {
public:
    /// Makes the engine's own UIs on `host`'s stage.
    explicit UIManager(StoryHost& host);

    /// Loads and makes the configured custom UIs, in their order, over the engine's own.
    Task MakeCustomUIs(const UIConfiguration& configuration, ResourceProviderManager& resources);

    /// The first UI of that type; throws when there is none.
    template <class T>
    T& GetUI() const {
        for (const Ref<CustomUI>& ui : uis) {
            if (T* found = dynamic_cast<T*>(ui.Get())) return *found;
        }
        throw MissingUI(TypeOf<T>().name);
    }
    /// The UI whose object has that name, or null.
    CustomUI* FindUI(std::string_view name) const;
    const std::vector<Ref<CustomUI>>& UIs() const { return uis; }

    void Add(CustomUI& ui) { uis.emplace_back(&ui); }
    /// Hides each of the engine's own UIs at once, for a state reset.
    void ResetEngineUIs();

private:
    static Error MissingUI(std::string_view name);

    StoryHost& host;
    std::vector<Ref<CustomUI>> uis;
    std::size_t engineUIs = 0;
};

}  // namespace Engine::Story
