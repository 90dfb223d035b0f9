/*
 * Shows a line of text character by character. Print records where each UTF-8 character starts,
 * then calls Reveal with a growing count until time, a continue request or cancellation ends it.
 * Awake must have made the labels before then.
 */
#include "engine/story/text_printer_ui.h"

#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/image.h"

namespace Engine::Story {

namespace {

Ref<Text> Label(SceneObject& parent, std::string_view name, Vector2 position, Vector2 size,
                int fontSize, Color color) {
    const Ref<RectLayout> layout = SceneObject::Create(name, &parent)->AddComponent<RectLayout>();
    layout->SetAnchoredPosition(position);
    layout->SetSizeDelta(size);
    const Ref<Text> text = layout->Owner().AddComponent<Text>();
    text->fontSize = fontSize;
    text->richText = false;
    // Keeps the label from catching taps meant for what lies beneath.
    text->raycastTarget = false;
    text->SetColor(color);
    text->SetDirty();
    return text;
}

}  // namespace

void TextPrinterUI::Awake() {
    const Ref<RectLayout> box = SceneObject::Create("Box", &Owner())->AddComponent<RectLayout>();
    box->SetAnchorMin({0.5f, 0});
    box->SetAnchorMax({0.5f, 0});
    box->SetPivot({0.5f, 0});
    box->SetAnchoredPosition({0, 40});
    box->SetSizeDelta({1760, 300});
    const Ref<Image> back = box->Owner().AddComponent<Image>();
    back->SetColor({0.05f, 0.05f, 0.12f, 0.82f});
    back->raycastTarget = false;
    authorLabel = Label(box->Owner(), "Author", {0, 110}, {1640, 60}, 40, {1, 0.85f, 0.55f, 1});
    messageLabel = Label(box->Owner(), "Message", {0, -30}, {1640, 200}, 44, {1, 1, 1, 1});
    // The base runs last, when the box and both labels exist.
    CustomUI::Awake();
}

void TextPrinterUI::Reveal(std::size_t characters) {
    revealed = std::min(characters, offsets.size());
    // Cuts at the first hidden character's start, never inside one. For "né!" the offsets are 0, 1
    // and 3, so two characters give the first 3 bytes.
    const std::size_t bytes = revealed < offsets.size() ? offsets[revealed] : full.size();
    messageLabel->SetText(full.substr(0, bytes));
}

Task TextPrinterUI::Print(std::string author, std::string text, float speed,
                          CancellationToken token) {
    full = std::move(text);
    offsets.clear();
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so they start none.
        if ((static_cast<unsigned char>(full[i]) & 0xC0) != 0x80) offsets.push_back(i);
    }
    authorLabel->SetText(author);
    if (!IsVisible()) SetVisibility(true);
    if (speed <= 0) {
        Reveal(offsets.size());
        co_return;
    }
    Reveal(0);
    const InputManager& input = Runtime::Get<InputManager>();
    const int continues = input.Continues();
    const double start = Time::Now();
    while (revealed < offsets.size()) {
        co_await NextFrame();
        // Cancellation leaves the text partly shown, while a continue request goes on to reveal
        // the rest.
        if (token.IsCancelled()) co_return;
        if (input.Continues() != continues) break;
        // Counted from the start time, so a slow frame catches up: at 30 a second, 0.5 seconds
        // show 15 characters.
        Reveal(std::size_t((Time::Now() - start) * speed));
    }
    Reveal(offsets.size());
}

}  // namespace Engine::Story
