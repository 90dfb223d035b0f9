#pragma once

namespace Engine::Story {

/// Whether the story takes the player's input, and the taps that ask it to go on. Main thread
/// only.
class InputManager {
public:
    void SetProcessInput(bool on) { processInput = on; }

    /// A tap or key that asks to go on; ignored while input is off.
    void RequestContinue() {
        if (processInput) ++continues;
    }
    /// Changes at each request that was taken.
    int Continues() const { return continues; }

private:
    bool processInput = false;
    int continues = 0;
};

}  // namespace Engine::Story
