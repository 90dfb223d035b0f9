#pragma once

#include "engine/story/command.h"
#include "engine/story/custom_ui.h"
#include "engine/toolkit/text.h"

namespace Engine::Story {

/// The box at the foot of the stage where lines are shown: the speaker's name above the text.
/// Both are plain text: what a line holds is never read as markup.
class TextPrinterUI final : public CustomUI {
public:
    Ref<Text> authorLabel, messageLabel;

    /// Shows `text`, revealed at `speed` characters a second (at once when 0), until all of it
    /// shows, a continue request (`Continues` changes) cuts it short, or `token` is cancelled.
    Task Print(std::string author, std::string text, float speed, CancellationToken token);
    /// How many characters show now.
    std::size_t Revealed() const { return revealed; }

protected:
    void Awake() override;

private:
    void Reveal(std::size_t characters);

    std::string full;
    std::vector<std::size_t> offsets;  ///< Of each character's first byte.
    std::size_t revealed = 0;
};

}  // namespace Engine::Story
