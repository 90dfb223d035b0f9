#include "host/ui/display_helpers.h"

namespace Corvane {

void DelayDisplay::OnEnable() {
    cor.Stop();
    cor = StartTask(Show());
}

Engine::Task DelayDisplay::Show() {
    if (tarGo) tarGo->SetActive(false);
    co_await Engine::Seconds(delayTime);
    if (tarGo) tarGo->SetActive(true);
    if (duration > 0) {
        co_await Engine::Seconds(duration);
        if (tarGo) tarGo->SetActive(false);
    }
}

void PreferredText::ResetText(const std::string& text) {
    freeText->SetText(text);
    const float height = freeText->SizesAlong(1).preferred;
    freeText->Layout().SetSizeWithCurrentAnchors(1, height);
}

}  // namespace Corvane
