#pragma once

#include "engine/motion/tween.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/text.h"

/// Horizontal strips that sit beside a scroll rect, which drags their content. Main thread only.
namespace Corvane {

class PeltoToggle;

/// A strip of equal pages that settles on the neighbouring page when a drag went that way, or
/// back on its page, and tells Lua the new page (from 0). Drags are ignored while the UI input
/// lock is not 0. With no active page it stays still.
class AutoAdsorptionScrollView final : public Engine::Behaviour,
                                       public Engine::BeginDragHandler,
                                       public Engine::DragHandler,
                                       public Engine::EndDragHandler {
public:
    Engine::Ref<Engine::SceneObject> content;
    float speed = 12;  ///< Share of the remaining distance per second.

    void SubscribeCallback(Engine::LuaFunction f) { switchCallback = std::move(f); }
    void UnsubscribeCallback();
    int GetCurNodeCount();
    int GetMaxNodeCount();
    bool ToAppointNode(int appointNode);
    bool IsArrive() const { return isArrive; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Update() override;
    void OnDestroy() override { UnsubscribeCallback(); }
    void CountNodes();
    Engine::RectLayout* Content() const;

    Engine::LuaFunction switchCallback;
    int nodeCount = 0;
    float nodeWidth = 0;
    int curNode = 0, targetNode = 0;
    float lastTouchPos = 0, curTouchPos = 0;
    bool isTouch = false, switchTargetIsLeft = false, offsetIsLeft = false, isArrive = true;
};

/// A strip of a fixed set of images that recycles them at both ends, so that `count` numbered
/// entries can be scrolled through; each image's label shows its entry, the one at the snap point
/// is enlarged, and the strip snaps to it when the pointer is released. From 0.1 s after it starts
/// it places the images itself, with the content's layout group and fitter off; they come back on
/// when it is disabled, and enabling it again sets the list up afresh.
class LeftAndRightInfiniteImageSroll final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectLayout> content;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float imgeSize = 100;
    float leftLimitXOffset = 200;
    float imageMoveDuration = 0.2f;
    float imageMaxSize = 1.2f;
    float imageMinSize = 0.8f;
    std::string ImageShowIndexText = "ShowImageID";
    int count = 20;

    std::vector<Engine::Ref<Engine::RectLayout>> ShowImageList;
    int ImageSizeIndex() const { return imageSizeIndex; }

    void ShowText(int imageIndex, int showIndex);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    Engine::Task Settle();
    void InitContentList();
    float Spacing() const { return group ? group->spacing : 0; }
    void computeIndex();
    void SetImageSize();
    void infiniteScroll();
    std::string Label(const Engine::RectLayout& image) const;
    void SetLabel(const Engine::RectLayout& image, int showIndex) const;
    void Refill();

    Engine::Ref<Engine::ContentSizeFitter> fitter;
    Engine::Ref<Engine::HorizontalLayoutGroup> group;
    float scrollRectLeft = 0;
    float startPoitios = 0, curretPosition = 0;
    int indeximage = 0, imageSizeIndex = 0;
    bool started = false, wasDown = false;
    Engine::Ref<Engine::Tween> snap;
    Engine::TaskHandle settling;
};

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
