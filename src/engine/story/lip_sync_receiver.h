#pragma once

namespace Engine::Story {

/// An actor that moves its mouth while its lines are revealed.
class LipSyncReceiver {
public:
    virtual ~LipSyncReceiver() = default;
    /// True when a line of the actor's starts to show, false when all of it shows.
    virtual void ReceiveLipSync(bool speaking) = 0;
};

}  // namespace Engine::Story
