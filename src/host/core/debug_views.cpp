/*
 * Puts the latest content-update text on screen beside fixed hints, and drives the engine's time
 * scale from a chosen speed. A message handler turns the body into text and stores it under a
 * mutex; the per-frame drawing copies it out under the same mutex, so the two can run on different
 * threads. The speed component works apart from this, on values set from outside.
 */
#include "host/core/debug_views.h"

#include "engine/base/error.h"
#include "engine/scene/time.h"
#include "engine/toolkit/immediate.h"
#include "engine/toolkit/ui_input.h"

std::vector<std::string> AppView::MessageList() {
    using namespace Corvane::NotiConst;
    return {std::string(UPDATE_MESSAGE), std::string(UPDATE_EXTRACT), std::string(UPDATE_DOWNLOAD),
            std::string(UPDATE_PROGRESS)};
}

void AppView::Awake() {
    // Clears earlier subscriptions to these names before subscribing again.
    RemoveMessage(*this, MessageList());
    RegisterMessage(*this, MessageList());
}

void AppView::OnMessage(const Corvane::Message& message) {
    using namespace Corvane::NotiConst;
    const std::string& name = message.Name();
    // Other names leave before the body is looked at, so an unrelated message without a body does
    // not throw.
    if (name != UPDATE_MESSAGE && name != UPDATE_EXTRACT && name != UPDATE_DOWNLOAD &&
        name != UPDATE_PROGRESS) {
        return;
    }
    if (message.Body().IsNil()) throw Engine::Error("the message {} has no body", name);
    if (name == UPDATE_MESSAGE) {
        UpdateMessage(message.Body());
    } else if (name == UPDATE_EXTRACT) {
        UpdateExtract(message.Body());
    } else if (name == UPDATE_DOWNLOAD) {
        UpdateDownload(message.Body());
    } else {
        UpdateProgress(message.Body());
    }
}

void AppView::Show(const Engine::Value& data) {
    // The conversion happens before locking, so the drawing waits for no more than a move.
    std::string text = data.ToString();
    const std::lock_guard guard(lock);
    message = std::move(text);
}

std::optional<std::string> AppView::CurrentMessage() const {
    const std::lock_guard guard(lock);
    return message;
}

void AppView::Update() {
    // Rectangles from the top left of the screen, as a developer lays them out.
    const float height = Engine::UiInput::Current().ScreenSize().y;
    // Flips y, since the label call measures from the bottom: on a screen 600 high, y 120 with
    // height 50 becomes 600 - 120 - 50 = 430.
    auto label = [&](float x, float y, float width, float high, std::string_view text) {
        Engine::Immediate::Label({x, height - y - high, width, high}, text);
    };
    static constexpr std::string_view hints[] = {
        "Debug view: the content update reports here.",
        "Scripts load from the data folder's lua folder first.",
        "Downloads land in the data folder under their digests.",
        "The update compares the remote file list with the packaged one; only files that differ "
        "are "
        "fetched.",
        "Remove the data folder to start from the package again.",
    };
    // The bound must match the number of hints. Rows start 20 apart, and index 3, the longest
    // hint, gets the wider box.
    for (int line = 0; line < 5; ++line) {
        label(10, float(20 * line), line == 3 ? 900 : 500, 50, hints[line]);
    }
    label(10, 120, 960, 50, CurrentMessage().value_or(""));
}

void GameSpeed::UpdateSpeed() {
    // With speed 2 and no lock, the first call sets 2 and Update then reapplies it each frame; the
    // second call sets 2 again and lets go, leaving the scale there until something else changes
    // it.
    Engine::Time::SetScale(speed);
    lockSpeed = !lockSpeed;
}

void GameSpeed::Update() {
    if (lockSpeed) Engine::Time::SetScale(speed);
    currentSpeed = Engine::Time::Scale();
}

namespace DefaultNamespace::BrennTest {

void Leak() {}
void LeakStackTrace() {}

}  // namespace DefaultNamespace::BrennTest
