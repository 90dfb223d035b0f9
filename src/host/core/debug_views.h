#pragma once

#include <mutex>

#include "host/core/base.h"

/// The debug view: the last update message, drawn on screen with a few hints for developers.
/// Messages may arrive on any thread; the text is guarded between them and the drawing.
class AppView final : public Corvane::View {
public:
    static std::vector<std::string> MessageList();

    /// Any thread.
    void OnMessage(const Corvane::Message& message) override;
    /// Nothing until a message arrives. Any thread.
    std::optional<std::string> CurrentMessage() const;

    // What each message of the list does: show the text of its body. Any thread.
    void UpdateMessage(const Engine::Value& data) { Show(data); }
    void UpdateExtract(const Engine::Value& data) { Show(data); }
    void UpdateDownload(const Engine::Value& data) { Show(data); }
    void UpdateProgress(const Engine::Value& data) { Show(data); }

private:
    void Awake() override;
    void Update() override;
    void Show(const Engine::Value& data);

    mutable std::mutex lock;
    std::optional<std::string> message;
};

/// Locks the engine's time scale at `speed` while `lockSpeed` holds; `currentSpeed` shows it.
class GameSpeed final : public Engine::Behaviour {
public:
    float speed = 1;
    float currentSpeed = 1;
    bool lockSpeed = false;

    /// Sets the scale to `speed` and turns the lock over.
    void UpdateSpeed();

private:
    void Update() override;
};

/// Settings of a scene that nothing reads.
class BorderTest final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Object> mainCamera;
    Engine::Ref<Engine::Transform> left_line;
    Engine::Ref<Engine::Transform> right_line;
    float PD = 1;
    float alpha = 0;
};

/// Marks an object with a tag name for scripts.
class GameTag final : public Engine::Behaviour {
public:
    std::string tagName;
};

namespace Corvane {

/// An empty marker.
class DeprecatedTag final : public Engine::Behaviour {};

}  // namespace Corvane

/// Switches for leak hunting. The engine tracks no native collections, so they do nothing.
namespace DefaultNamespace::BrennTest {

void Leak();
void LeakStackTrace();

}  // namespace DefaultNamespace::BrennTest
