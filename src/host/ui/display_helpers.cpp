/*
 * Holds three independent helpers: one shows an object after a delay, one fits a text's height to
 * its content, and one logs which link was clicked.
 */
#include "host/ui/display_helpers.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/toolkit/rich_text.h"

namespace Corvane {

void DelayDisplay::OnEnable() {
    // Ends the previous run, so that two tasks do not switch the same object.
    cor.Stop();
    cor = StartTask(Show());
}

Engine::Task DelayDisplay::Show() {
    if (tarGo) tarGo->SetActive(false);
    co_await Engine::Seconds(delayTime);
    if (tarGo) tarGo->SetActive(true);
    // With a duration of 0 or less the object stays shown.
    if (duration > 0) {
        co_await Engine::Seconds(duration);
        if (tarGo) tarGo->SetActive(false);
    }
}

void PreferredText::ResetText(const std::string& text) {
    freeText->SetText(text);
    // Measured after the new text is set, since the height depends on it.
    const float height = freeText->SizesAlong(1).preferred;
    freeText->Layout().SetSizeWithCurrentAnchors(1, height);
}

void LinkOpener::OnPointerClick(Engine::PointerEvent& event) {
    const Engine::Ref<Engine::Text> text = Owner().GetComponent<Engine::Text>();
    if (!text) throw Engine::Error("LinkOpener needs a text on its object");
    const std::vector<std::string> links = Engine::RichText::Parse(text->GetText()).links;
    for (const std::string& link : links) Engine::Log::Info("linkId:" + link);
    Engine::Log::Info("OnPointerClick");
    if (!camera) return;
    // Stays -1 when no listed link is under the pointer; equal links report the first one's index.
    int index = -1;
    if (const std::optional<std::string> under = text->LinkAt(event.position)) {
        const auto found = std::find(links.begin(), links.end(), *under);
        if (found != links.end()) index = int(found - links.begin());
    }
    Engine::Log::Info("linkIndex " + std::to_string(index));
}

}  // namespace Corvane
