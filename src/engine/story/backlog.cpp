/*
 * Keeps the lines already shown and draws the newest of them as a column of rows. Backlog::Add
 * fills a bounded queue; when the UI becomes visible, Rebuild destroys the old rows, makes one for
 * each message in range and passes the message to its view's Initialize. Adding a message does not
 * touch the rows, so an open backlog shows it only after the next Rebuild.
 */
#include "engine/story/backlog.h"

#include <algorithm>

#include "engine/base/convert.h"
#include "engine/scene/instantiate.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/image.h"

namespace Engine::Story {

namespace {

/// A colour tag at the start of a message tints all of it, closed or not; the rest is text as it
/// stands, so that what a player typed is never read as markup.
std::pair<std::optional<Color>, std::string_view> SplitTint(std::string_view text) {
    constexpr std::string_view open = "<color=#";
    if (!text.starts_with(open)) return {std::nullopt, text};
    const std::size_t close = text.find('>');
    // Without a '>' close is npos, and substr clamps the huge count to the rest of the text; the
    // npos test below then refuses the tag. For "<color=#FF0000>Hi" close is 14, hex is the six
    // digits, and ParseColor gets "#FF0000" with its hash sign.
    const std::string_view hex = text.substr(open.size(), close - open.size());
    const std::optional<Color> tint =
        close != std::string_view::npos && (hex.size() == 6 || hex.size() == 8)
            ? ParseColor(text.substr(open.size() - 1, hex.size() + 1))
            : std::nullopt;
    if (!tint) return {std::nullopt, text};
    return {*tint, text.substr(close + 1)};
}

constexpr float rowHeight = 110;

}  // namespace

bool StartsWithTint(std::string_view text) {
    return SplitTint(text).first.has_value();
}

void Backlog::Add(BacklogMessage message) {
    // A loop rather than one pop, since capacity is public and may have been lowered since the
    // last call.
    messages.push_back(std::move(message));
    while (messages.size() > capacity) messages.pop_front();
}

void BacklogMessageView::FindLabels() {
    if (messageText && authorText) return;
    // Order decides the roles: the first label is the message, the second the author. A template
    // must keep that order or set both fields itself.
    const std::vector<Ref<Text>> labels = Owner().GetComponentsInChildren<Text>(true);
    if (!messageText && !labels.empty()) messageText = labels.front();
    if (!authorText && labels.size() > 1) authorText = labels[1];
}

void BacklogMessageView::Initialize(const BacklogMessage& given) {
    ShowMessage(given.text, given.tagged);
    SetAuthor(given.author);
    SetVoice(given.voiceClips);
    SetRollbackSpot(given.spot);
}

void BacklogMessageView::ShowMessage(std::string text, bool tagged) {
    message = std::move(text);
    FindLabels();
    if (!messageText) return;
    // Taken once, before any tint is applied; otherwise a view used again would take the last tint
    // for the label's own colour.
    if (!plainColor) plainColor = messageText->GetColor();
    // The rest is a view into the message member, so that member must not change until SetText has
    // its own string.
    const auto [tint, rest] =
        tagged ? SplitTint(message) : std::pair{std::optional<Color>(), std::string_view(message)};
    messageText->richText = false;
    messageText->SetColor(tint.value_or(*plainColor));
    messageText->SetText(std::string(rest));
}

void BacklogMessageView::SetAuthor(std::string value) {
    author = std::move(value);
    FindLabels();
    if (authorText) authorText->SetText(author);
}

void BacklogUI::OnVisibilityChanged(bool isVisible) {
    if (isVisible) Rebuild();
}

void BacklogUI::Rebuild() {
    for (const Ref<BacklogMessageView>& view : views) {
        if (view) view->Owner().Destroy();
    }
    views.clear();
    if (!Owner().GetComponent<Image>()) {
        Owner().AddComponent<Image>()->SetColor({0, 0, 0, 0.85f});
    }
    const auto& messages = Runtime::Get<Backlog>().Messages();
    // With 10 messages and 8 shown this starts at 2; the test also keeps the unsigned subtraction
    // from wrapping.
    const std::size_t first = messages.size() > shown ? messages.size() - shown : 0;
    const Ref<SceneObject>& original = messageTemplate;
    float top = 440;
    for (std::size_t i = first; i < messages.size(); ++i) {
        Ref<SceneObject> row;
        if (original) {
            row = Instantiate(*original, &Owner());
        } else {
            row = SceneObject::Create("Message", &Owner());
            row->AddComponent<RectLayout>()->SetSizeDelta({1600, rowHeight});
            // Text comes before Author because FindLabels tells them apart by order.
            for (auto [name, y, size] : {std::tuple{"Text", -16.f, 40}, {"Author", 34.f, 32}}) {
                const Ref<RectLayout> label =
                    SceneObject::Create(name, row.Get())->AddComponent<RectLayout>();
                label->SetSizeDelta({1600, 56});
                label->SetAnchoredPosition({0, y});
                label->Owner().AddComponent<Text>()->fontSize = size;
            }
        }
        // A template may carry its own view, perhaps a subclass with another Initialize, so one is
        // added only when there is none.
        Ref<BacklogMessageView> view = row->GetComponent<BacklogMessageView>();
        if (!view) view = row->AddComponent<BacklogMessageView>();
        view->Initialize(messages[i]);
        views.push_back(view);
        // A message longer than its label grows the label downwards, and its row with it.
        float extra = 0;
        if (const Ref<Text> text = view->messageText) {
            RectLayout& label = text->Layout();
            // A label 56 high whose text needs 106 gives 50: the label grows by 50, moves down 25,
            // and the next row starts 160 lower instead of 110.
            extra = std::max(0.f, text->PreferredHeight() - label.Size().y);
            label.SetSizeDelta(label.SizeDelta() + Vector2{0, extra});
            label.SetAnchoredPosition(label.AnchoredPosition() - Vector2{0, extra / 2});
        }
        if (const Ref<RectLayout> layout = row->GetComponent<RectLayout>()) {
            layout->SetAnchoredPosition({0, top});
        }
        top -= rowHeight + extra;
    }
}

}  // namespace Engine::Story
