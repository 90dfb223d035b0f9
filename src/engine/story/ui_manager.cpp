/*
 * Creates the story's UIs and keeps them in one list, which lookups by type or object name search
 * from the front. The constructor adds the engine's own first, so they win over a custom UI of the
 * same type or name. The host must be built beforehand, as its interface layer is the parent.
 */
#include "engine/story/ui_manager.h"

#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/story/backlog.h"
#include "engine/story/choice_ui.h"
#include "engine/story/configuration.h"
#include "engine/story/continue_input_ui.h"
#include "engine/story/resource_provider_manager.h"
#include "engine/story/story_host.h"
#include "engine/story/text_printer_ui.h"

namespace Engine::Story {

UIManager::UIManager(StoryHost& host) : host(host) {
    SceneObject& layer = host.interface->Owner();
    // Made first, so it lies beneath the others and their controls come before it.
    Add(*MakeLayer("ContinueInput", layer)->Owner().AddComponent<ContinueInputUI>());
    Add(*MakeLayer("TextPrinter", layer)->Owner().AddComponent<TextPrinterUI>());
    Add(*MakeLayer("Choices", layer)->Owner().AddComponent<ChoiceUI>());
    Add(*MakeLayer("Backlog", layer)->Owner().AddComponent<BacklogUI>());
}

Task UIManager::MakeCustomUIs(const UIConfiguration& configuration,
                              ResourceProviderManager& resources) {
    for (const std::string& path : configuration.uis) {
        const Resource resource = co_await resources.Load<SceneObject>(path, this);
        if (!resource.IsValid()) throw Error("the UI {} is missing", path);
        const Ref<SceneObject> made =
            Instantiate(*resource.object.As<SceneObject>(), &host.stage->Owner());
        // The template brings its own layers; the copy takes the stage's.
        made->SetLayerOfTree(host.stage->Owner().Layer());
        bool any = false, overlaid = false;
        // A template may hold several UIs, and each is registered.
        for (const Ref<CustomUI>& ui : made->GetComponentsInChildren<CustomUI>(true)) {
            Add(*ui);
            any = true;
            overlaid = overlaid || ui->SeenWithoutStage();
        }
        // One UI that is seen without the stage moves the whole template. Keeping local values
        // preserves its layout under the new parent.
        if (overlaid) made->SetParent(&host.overlay->Owner(), Keep::Local);
        if (!any) Log::Warning("the UI " + path + " has no story UI component");
    }
    // An empty path leaves the backlog's message template as it is.
    if (!configuration.backlogMessage.empty()) {
        const Resource resource =
            co_await resources.Load<SceneObject>(configuration.backlogMessage, this);
        if (!resource.IsValid()) throw Error("the UI {} is missing", configuration.backlogMessage);
        GetUI<BacklogUI>().messageTemplate = resource.object.As<SceneObject>();
    }
}

CustomUI* UIManager::FindUI(std::string_view name) const {
    for (const Ref<CustomUI>& ui : uis) {
        // Skips UIs that have been destroyed since they were added.
        if (ui && ui->UIName() == name) return ui.Get();
    }
    return nullptr;
}

void UIManager::ResetUIs() {
    for (const Ref<CustomUI>& ui : uis) {
        if (ui && ui->IsVisible() != ui->visibleOnAwake) ui->SetVisibility(ui->visibleOnAwake);
    }
}

// Returned, not thrown, so GetUI throws it itself; the name there is the type's.
Error UIManager::MissingUI(std::string_view name) {
    return Error("the story has no UI {}", name);
}

}  // namespace Engine::Story
