#pragma once

#include "engine/toolkit/scroll_rect.h"

/// A horizontal strip beside a scroll rect, which drags its content. Main thread only.
namespace Corvane {

class PeltoToggle;

/// A list whose items grow near the `center` marker; each item close enough has the toggle of its
/// child `choose` switched on. The lists are built 0.3 s after it is enabled.
class SlidingSelect final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> rect;
    Engine::Ref<Engine::RectLayout> center;
    float distance = 250;
    float speed = 0.1f;
    float amount = 1.1f;
    float orginalAmount = 0.829f;
    std::string choose = "choose";
    std::string mask = "mask";

    std::size_t ItemCount() const { return itemList.size(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Task Build();
    void Init();
    void FreshItem();

    Engine::Ref<Engine::Transform> ContentTransform;
    std::vector<Engine::Ref<Engine::Transform>> itemList;
    std::vector<Engine::Ref<Engine::SceneObject>> itemMaskList;
    std::vector<Engine::Ref<PeltoToggle>> toggles;
    Engine::TaskHandle building;
};

}  // namespace Corvane
