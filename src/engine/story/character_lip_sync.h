#pragma once

#include <functional>
#include <string>

namespace Engine::Story {

/// Tells a character's model when the character speaks: the script player reports each line of
/// the character's through the actor's lip-sync receiver, and this passes it on while lip sync is
/// allowed. Forbidding it while the character speaks closes the mouth at once. Owned by its actor;
/// main thread only.
class CharacterLipSync {
public:
    using Speaking = std::function<void(bool)>;

    CharacterLipSync(std::string authorId, Speaking speaking)
        : authorId(std::move(authorId)), speaking(std::move(speaking)) {}
    CharacterLipSync(const CharacterLipSync&) = delete;
    CharacterLipSync& operator=(const CharacterLipSync&) = delete;

    void SetAllowed(bool value);
    bool IsSpeaking() const { return isSpeaking; }

    /// A line of the author's begins (true) or is all shown (false).
    void Receive(bool value);
    /// Ends speaking and says nothing more.
    void Dispose();

private:
    void Tell(bool value);

    std::string authorId;
    Speaking speaking;
    bool allowed = true;
    bool lineShowing = false;
    bool isSpeaking = false;
};

}  // namespace Engine::Story
