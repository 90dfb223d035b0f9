/*
 * Scales the children of a scroll rect's content by their horizontal distance from a marker and
 * switches on the toggles of the near ones. Enabling starts a task that waits 0.3 seconds, then
 * fills parallel lists with one entry per child and subscribes to the scroll rect. From then on a
 * scroll change rescales the items; disabling stops the task and empties the lists.
 */
#include "host/ui/sliding_select.h"

#include <cmath>
#include "engine/motion/motion.h"
#include "engine/scene/time.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/ui_input.h"
#include "host/ui/form_adapters.h"
#include "host/ui/j_button.h"

namespace Corvane {

using Engine::Ref;

void SlidingSelect::OnEnable() {
    ContentTransform = nullptr;
    if (const Ref<Engine::SceneObject> found = Owner().FindChild("Viewport/Content")) {
        ContentTransform = &found->GetTransform();
    }
    building.Stop();
    building = StartTask(Build());
}

Engine::Task SlidingSelect::Build() {
    co_await Engine::Seconds(0.3);
    Init();
}

void SlidingSelect::OnDisable() {
    building.Stop();
    itemList.clear();
    itemMaskList.clear();
    toggles.clear();
}

void SlidingSelect::Init() {
    if (!ContentTransform) return;
    for (int i = 0; i < ContentTransform->ChildCount(); ++i) {
        Engine::Transform& item = ContentTransform->GetChild(i);
        itemList.emplace_back(&item);
        const Ref<Engine::SceneObject> toggle = item.Owner().FindChild(choose);
        // A missing child or toggle leaves a null entry, so that index i means the same item in
        // each list.
        toggles.push_back(toggle ? toggle->GetComponent<PeltoToggle>() : nullptr);
        itemMaskList.push_back(item.Owner().FindChild(mask));
    }
    if (!rect) return;
    // Init runs again after each enabling, so clearing first keeps the handler from being added
    // twice.
    rect->onValueChanged.Clear();
    rect->onValueChanged.Add(*this, [this](Engine::Vector2) { FreshItem(); });
}

void SlidingSelect::FreshItem() {
    if (!center) return;
    for (std::size_t i = 0; i < itemList.size() && i < toggles.size(); ++i) {
        if (!itemList[i] || IsDying()) continue;
        const float d = std::fabs(itemList[i]->Position().x - center->Position().x);
        if (d < distance) {
            // With the defaults, d = 125 gives 0.829 + (0.829 - 0.5) * 0.1 = 0.8619, while d = 225
            // gives 0.8219, which the clamp raises to 0.829.
            const float s = std::clamp(orginalAmount + (orginalAmount - d / distance) * speed,
                                       orginalAmount, std::max(orginalAmount, amount));
            itemList[i]->SetLocalScale({s, s, s});
            if (toggles[i]) toggles[i]->SetIsOn(true);
        } else {
            itemList[i]->SetLocalScale({orginalAmount, orginalAmount, orginalAmount});
        }
    }
}

}  // namespace Corvane
