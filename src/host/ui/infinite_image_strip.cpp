/*
 * Lets a few images show a longer numbered row by moving them from one end of the content to the
 * other. Each scroll event reaches infiniteScroll, which picks the chosen number, rescales the
 * images and recycles at most one. ShowImageList follows the child order, and indeximage is the
 * number that the next image on the right will get, so the labels run from indeximage minus the
 * list size to indeximage - 1. Update waits for the pointer's release and slides the content to
 * the chosen number.
 */
#include "host/ui/infinite_image_strip.h"

#include <cmath>
#include "engine/motion/motion.h"
#include "engine/scene/time.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/ui_input.h"
#include "host/ui/form_adapters.h"
#include "host/ui/j_button.h"

namespace Corvane {

using Engine::RectLayout;
using Engine::Ref;

void LeftAndRightInfiniteImageSroll::Awake() {
    if (content) {
        fitter = content->Owner().GetComponent<Engine::ContentSizeFitter>();
        group = content->Owner().GetComponent<Engine::HorizontalLayoutGroup>();
    }
    if (!scrollRect) return;
    // Read once, so the recycling limits do not follow a scroll rect that moves later.
    // infiniteScroll runs only through the subscription below, which is why it uses scrollRect
    // without a test.
    scrollRectLeft = scrollRect->GetTransform().Position().x;
    scrollRect->onValueChanged.Add(*this, [this](Engine::Vector2) { infiniteScroll(); });
}

void LeftAndRightInfiniteImageSroll::OnEnable() {
    // Enabled again, it sets its list up afresh; otherwise its labels would follow stale numbers.
    if (started) settling = StartTask(Settle());
}

void LeftAndRightInfiniteImageSroll::Start() {
    started = true;
    settling = StartTask(Settle());
}

Engine::Task LeftAndRightInfiniteImageSroll::Settle() {
    InitContentList();
    // The layout group gets this time to place the images once. After that it has to be off, along
    // with the fitter, because infiniteScroll writes positions and the content's size itself.
    co_await Engine::Seconds(0.1);
    if (group) group->SetEnabled(false);
    if (fitter) fitter->SetEnabled(false);
}

void LeftAndRightInfiniteImageSroll::OnDisable() {
    // Stopped first, so that a wait still under way cannot switch the group and fitter off again
    // after they come back on here.
    settling.Stop();
    indeximage = 0;
    if (group) group->SetEnabled(true);
    if (fitter) fitter->SetEnabled(true);
}

void LeftAndRightInfiniteImageSroll::InitContentList() {
    ShowImageList.clear();
    indeximage = 0;
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* image = dynamic_cast<RectLayout*>(&content->GetChild(i));
        if (!image) continue;
        // Each image is labelled, scaled and the scales refreshed before it joins the list.
        SetLabel(*image, int(ShowImageList.size()));
        image->SetLocalScale({imageMinSize, imageMinSize, imageMinSize});
        SetImageSize();
        ++indeximage;
        ShowImageList.emplace_back(image);
    }
}

void LeftAndRightInfiniteImageSroll::SetLabel(const RectLayout& image, int showIndex) const {
    const Ref<Engine::SceneObject> label = image.Owner().FindChild(ImageShowIndexText);
    if (!label) return;
    if (const Ref<Engine::Text> text = label->GetComponent<Engine::Text>()) {
        text->SetText(std::to_string(showIndex));
    }
}

void LeftAndRightInfiniteImageSroll::ShowText(int imageIndex, int showIndex) {
    if (imageIndex < 0 || imageIndex >= int(ShowImageList.size())) return;
    SetLabel(*ShowImageList[std::size_t(imageIndex)], showIndex);
}

std::string LeftAndRightInfiniteImageSroll::Label(const RectLayout& image) const {
    const Ref<Engine::SceneObject> label = image.Owner().FindChild(ImageShowIndexText);
    const Ref<Engine::Text> text = label ? label->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

void LeftAndRightInfiniteImageSroll::computeIndex() {
    // With images of 100 and a spacing of 10 the step is 110, so content at x = -230 gives 230 /
    // 110 = 2.09 and picks number 2.
    const float step = imgeSize + Spacing();
    imageSizeIndex = step == 0 ? 0 : Engine::RoundToInt(content->AnchoredPosition().x / -step);
}

void LeftAndRightInfiniteImageSroll::SetImageSize() {
    const std::string chosen = std::to_string(imageSizeIndex);
    // Images are matched by their label, not by their place in the list, since recycling changes
    // the number that a place holds.
    for (const Ref<RectLayout>& image : ShowImageList) {
        const float s = Label(*image) == chosen ? imageMaxSize : imageMinSize;
        image->SetLocalScale({s, s, 0});
    }
}

void LeftAndRightInfiniteImageSroll::Refill() {
    ShowImageList.clear();
    for (int i = 0; i < content->ChildCount(); ++i) {
        if (auto* image = dynamic_cast<RectLayout*>(&content->GetChild(i))) {
            ShowImageList.emplace_back(image);
        }
    }
}

void LeftAndRightInfiniteImageSroll::infiniteScroll() {
    if (!content || ShowImageList.empty()) return;
    computeIndex();
    SetImageSize();
    curretPosition = content->AnchoredPosition().x;
    const float step = Spacing() + imgeSize;
    const int images = static_cast<int>(ShowImageList.size());
    if (curretPosition < startPoitios) {
        RectLayout& first = *ShowImageList.front();
        // With a count of 20, the last image to move gets number 19 and leaves indeximage at 20,
        // which ends the recycling. By default an image moves once its x is at least 2 * 100 + 200
        // = 400 left of the scroll rect's.
        if (indeximage + 1 <= count &&
            first.Position().x + 2 * imgeSize + leftLimitXOffset <= scrollRectLeft) {
            const float lastX = ShowImageList.back()->AnchoredPosition().x;
            first.Owner().SetSiblingIndex(content->ChildCount() - 1);
            first.SetAnchoredPosition({lastX + step, first.AnchoredPosition().y});
            // The list must be rebuilt before the label is set, because only then is the moved
            // image at index images - 1.
            Refill();
            ShowText(images - 1, indeximage);
            ++indeximage;
            content->SetSizeDelta(content->SizeDelta() + Engine::Vector2{step, 0});
        }
    } else {
        RectLayout& last = *ShowImageList.back();
        const float width = dynamic_cast<RectLayout&>(scrollRect->GetTransform()).Size().x;
        const Engine::Vector2 place = last.AnchoredPosition();
        const float worldX = content->TransformPoint({place.x, place.y, 0}).x;
        if (worldX >= scrollRectLeft + width + step) {
            // The leftmost image already shows number 0. With 5 images and indeximage 6 the labels
            // are 1 to 5; one step back makes indeximage 5 and labels the moved image 5 - 5 = 0.
            if (indeximage == images) return;
            // Taken before Refill, after which the front of the list is the moved image itself.
            const float firstX = ShowImageList.front()->AnchoredPosition().x;
            last.Owner().SetSiblingIndex(0);
            --indeximage;
            Refill();
            ShowText(0, indeximage - images);
            last.SetAnchoredPosition({firstX - step, last.AnchoredPosition().y});
            content->SetSizeDelta(content->SizeDelta() - Engine::Vector2{step, 0});
        }
    }
    startPoitios = curretPosition;
}

void LeftAndRightInfiniteImageSroll::Update() {
    const Engine::UiInput::Pointer* primary = Engine::UiInput::Current().Primary();
    const bool down = primary && primary->down;
    const bool released = wasDown && !down;
    wasDown = down;
    if (!released || !content) return;
    // Number 2 with a step of 110 gives -220, the inverse of computeIndex.
    const float target = -(imgeSize + Spacing()) * float(imageSizeIndex);
    if (snap) snap->Kill();
    // The tween can outlast the content, so its functions hold their own reference and test it at
    // each call.
    const Ref<RectLayout> moved = content;
    snap = Engine::Motion::To<float>([moved] { return moved ? moved->LocalPosition().x : 0.0f; },
                                     [moved](float x) {
                                         if (!moved) return;
                                         Engine::Vector3 at = moved->LocalPosition();
                                         at.x = x;
                                         moved->SetLocalPosition(at);
                                     },
                                     target, imageMoveDuration, moved.Get());
}

}  // namespace Corvane
