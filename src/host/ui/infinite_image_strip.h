#pragma once

#include "engine/motion/tween.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"

/// A horizontal strip beside a scroll rect, which drags its content. Main thread only.
namespace Corvane {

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

}  // namespace Corvane
