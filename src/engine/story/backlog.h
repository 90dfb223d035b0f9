#pragma once

#include <deque>

#include "engine/story/command.h"
#include "engine/story/custom_ui.h"
#include "engine/toolkit/text.h"

namespace Engine::Story {

/// One line as the backlog keeps it.
struct BacklogMessage {
    std::string text;    ///< As shown, with its variables put in.
    std::string author;  ///< Empty for narration.
    std::vector<Ref<Object>> voiceClips;
    PlaybackSpot spot;  ///< Where the line is, to play from it again.
    /// A colour tag at the start of `text` was written in the script. One that a variable put
    /// there is text like the rest.
    bool tagged = false;
};

/// Whether `text` starts with a colour tag that tints a backlog message.
bool StartsWithTint(std::string_view text);

/// The lines shown so far, the oldest dropped past `capacity`. Main thread only.
class Backlog {
public:
    std::size_t capacity = 300;

    void Add(BacklogMessage message);
    void Clear() { messages.clear(); }
    const std::deque<BacklogMessage>& Messages() const { return messages; }

private:
    std::deque<BacklogMessage> messages;
};

/// The view of one backlog message, made from the backlog's message template. A subclass
/// changes how a message is shown by overriding `Initialize`.
class BacklogMessageView : public Behaviour {
public:
    Ref<Text> messageText, authorText;  ///< Found below the object when not set.

    virtual void Initialize(const BacklogMessage& message);

    /// A colour tag at its start, "<color=#RRGGBB>" or with alpha, closed or not, tints the whole
    /// label; the rest is shown as plain text.
    void SetMessage(std::string text) { ShowMessage(std::move(text), true); }
    void SetAuthor(std::string author);
    void SetVoice(std::vector<Ref<Object>> clips) { voiceClips = std::move(clips); }
    void SetRollbackSpot(PlaybackSpot value) { spot = std::move(value); }

    const std::string& Message() const { return message; }
    const std::string& Author() const { return author; }
    const PlaybackSpot& RollbackSpot() const { return spot; }

protected:
    /// Shows `text`, tinted by a colour tag at its start only when `tagged`.
    void ShowMessage(std::string text, bool tagged);

private:
    void FindLabels();

    std::string message, author;
    std::optional<Color> plainColor;  ///< The label's own, for messages without a tint.
    std::vector<Ref<Object>> voiceClips;
    PlaybackSpot spot;
};

/// Shows the latest backlog messages, newest at the foot, each through a message view: one made
/// from the `messageTemplate` of the UI configuration, or the plain one.
class BacklogUI final : public CustomUI {
public:
    std::size_t shown = 8;
    Ref<SceneObject> messageTemplate;  ///< None for the plain view.

protected:
    void OnVisibilityChanged(bool isVisible) override;

private:
    void Rebuild();

    std::vector<Ref<BacklogMessageView>> views;
};

}  // namespace Engine::Story
