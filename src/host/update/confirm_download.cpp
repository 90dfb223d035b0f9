/*
 * Fills in a dialog that the scene already contains, connects its two buttons to the caller's
 * functions and then makes it visible. It returns at once; the answer arrives later through one of
 * the callbacks.
 */
#include "host/update/confirm_download.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"

namespace Corvane::ConfirmDownload {

std::string Prompt(std::int64_t bytes) {
    // 5,678,900 bytes read as 5.68 MB.
    return fmt::format("您需要下载补丁 {:.2f} MB！建议WIFI 环境下下载", double(bytes) / 1e6);
}

bool Show(std::int64_t bytes, std::function<void()> confirm, std::function<void()> cancel) {
    const Engine::Ref<Engine::SceneObject> canvas = Engine::Scene::Find("Canvas");
    const Engine::Ref<Engine::SceneObject> dialog =
        canvas ? canvas->FindChild("ConfirmDownloadUI") : nullptr;
    // Neither callback has been stored or called at this point, so the caller has to go on without
    // an answer.
    if (!dialog) return false;
    // The confirm handler is kept by a button inside the dialog, so it refers to the dialog weakly
    // and does not keep it alive.
    const Engine::WeakRef<Engine::SceneObject> shown = dialog;
    if (const auto content = dialog->FindChild("bg/mid/content")) {
        if (const auto text = content->GetComponent<Engine::Text>()) text->SetText(Prompt(bytes));
    }
    // A path without a button is passed over, and the rest of the dialog still works.
    const auto wire = [&](const char* path, std::function<void()> click) {
        const auto button = dialog->FindChild(path);
        const auto control = button ? button->GetComponent<Engine::Button>() : nullptr;
        if (control) control->onClick.Add(*dialog, [click = std::move(click)] { click(); });
    };
    wire("bg/mid/buttons/confirm", [shown, confirm = std::move(confirm)] {
        // Hidden first, so the dialog is gone before anything `confirm` starts.
        if (shown) shown->SetActive(false);
        confirm();
    });
    // Nothing hides the dialog here; what happens to it after a refusal is up to `cancel`.
    wire("bg/mid/buttons/cancel", std::move(cancel));
    dialog->SetActive(true);
    // What waits for the question, such as a replay's `until`, hears it here.
    Engine::Log::Info("asking to download {:.2f} MB", double(bytes) / 1e6);
    return true;
}

}  // namespace Corvane::ConfirmDownload
