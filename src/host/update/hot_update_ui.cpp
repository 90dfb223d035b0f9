#include "host/update/hot_update_ui.h"

#include "engine/base/global.h"

namespace Corvane {
namespace {

Engine::WeakRef<HotUpdateUI>& Current() {
    return Engine::Global<Engine::WeakRef<HotUpdateUI>>();
}

}  // namespace

void HotUpdateUI::Awake() {
    Current() = this;
}

void HotUpdateUI::Start() {
    if (process_bar) {
        process_bar->fillAmount = 0;
        process_bar->SetMeshDirty();
    }
}

void HotUpdateUI::OnDestroy() {
    if (Current() == this) Current() = nullptr;
}

void HotUpdateUI::UpdateText(const std::string& text) {
    HotUpdateUI* screen = Current().Get();
    if (screen && screen->hot_text) screen->hot_text->SetText(text);
}

void HotUpdateUI::UpdateProcess(int current, int all) {
    HotUpdateUI* screen = Current().Get();
    if (!screen || all <= 0) return;
    const float p = float(current) / float(all);
    if (screen->process_bar) {
        screen->process_bar->fillAmount = p;
        screen->process_bar->SetMeshDirty();
    }
    if (screen->per_text) screen->per_text->SetText(std::to_string(int(p * 100)) + "%");
    // The bar is 1506 units long and begins 750 units left of the centre; the marker's anchor
    // sits 18.5 units right of its tip.
    if (screen->process_point) {
        screen->process_point->GetTransform().SetLocalPosition({p * 1506 - 750 - 18.5f, 0, 0});
    }
}

}  // namespace Corvane
