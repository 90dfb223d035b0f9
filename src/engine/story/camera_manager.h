#pragma once

#include "engine/story/story_host.h"

namespace Engine::Story {

/// The story's view of the stage: while it is disabled the stage is not drawn and takes no
/// pointer. Main thread only.
class CameraManager {
public:
    explicit CameraManager(StoryHost& host) : host(host) {}

    void SetEnabled(bool on) {
        if (host.canvas) host.canvas->SetEnabled(on);
    }
    bool IsEnabled() const { return host.canvas && host.canvas->Enabled(); }

private:
    StoryHost& host;
};

}  // namespace Engine::Story
