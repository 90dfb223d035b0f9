#include "engine/story/backlog.h"

#include "engine/scene/instantiate.h"
#include "engine/story/runtime.h"
#include "engine/toolkit/image.h"

namespace Engine::Story {

namespace {

/// The text as the label draws it: a colour tag left open tints to the end of the text.
std::string Closed(const std::string& text) {
    int open = 0;
    for (std::size_t at = text.find("<color="); at != std::string::npos;
         at = text.find("<color=", at + 1)) {
        ++open;
    }
    for (std::size_t at = text.find("</color>"); at != std::string::npos;
         at = text.find("</color>", at + 1)) {
        --open;
    }
    std::string drawn = text;
    for (; open > 0; --open) drawn += "</color>";
    return drawn;
}

constexpr float rowHeight = 110;

}  // namespace

void Backlog::Add(BacklogMessage message) {
    messages.push_back(std::move(message));
    while (messages.size() > capacity) messages.pop_front();
}

void BacklogMessageView::FindLabels() {
    if (messageText && authorText) return;
    const std::vector<Ref<Text>> labels = Owner().GetComponentsInChildren<Text>(true);
    if (!messageText && !labels.empty()) messageText = labels.front();
    if (!authorText && labels.size() > 1) authorText = labels[1];
}

void BacklogMessageView::Initialize(const BacklogMessage& given) {
    SetMessage(given.text);
    SetAuthor(given.author);
    SetVoice(given.voiceClips);
    SetRollbackSpot(given.spot);
}

void BacklogMessageView::SetMessage(std::string text) {
    message = std::move(text);
    FindLabels();
    if (messageText) messageText->SetText(Closed(message));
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
    const std::size_t first = messages.size() > shown ? messages.size() - shown : 0;
    const Ref<SceneObject>& original = messageTemplate;
    for (std::size_t i = first; i < messages.size(); ++i) {
        Ref<SceneObject> row;
        if (original) {
            row = Instantiate(*original, &Owner());
        } else {
            row = SceneObject::Create("Message", &Owner());
            row->AddComponent<RectLayout>()->SetSizeDelta({1600, rowHeight});
            for (auto [name, y, size] : {std::tuple{"Text", -16.f, 40}, {"Author", 34.f, 32}}) {
                const Ref<RectLayout> label =
                    SceneObject::Create(name, row.Get())->AddComponent<RectLayout>();
                label->SetSizeDelta({1600, 56});
                label->SetAnchoredPosition({0, y});
                label->Owner().AddComponent<Text>()->fontSize = size;
            }
        }
        if (const Ref<RectLayout> layout = row->GetComponent<RectLayout>()) {
            layout->SetAnchoredPosition({0, 440 - float(i - first) * rowHeight});
        }
        Ref<BacklogMessageView> view = row->GetComponent<BacklogMessageView>();
        if (!view) view = row->AddComponent<BacklogMessageView>();
        view->Initialize(messages[i]);
        views.push_back(view);
    }
}

}  // namespace Engine::Story
