/*
 * Shows an actor as two stacked images under one canvas group. A new appearance or blur picks a
 * sprite through Shown, and CrossFade swaps the images' roles, gives the sprite to the new front
 * and fades between them. Visibility works on the group's alpha, the cross-fade on each image's
 * own alpha and the tint on a separate value, so these changes can overlap without overwriting
 * each other.
 */
#include "engine/story/picture_actor.h"

#include "engine/story/runtime.h"
#include "engine/toolkit/canvas.h"

namespace Engine::Story {

namespace {

// The blur radius at intensity 1, in pixels of the sprite's texture.
constexpr float maxBlurPixels = 12;

void Cover(RectLayout& layout) {
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({1, 1});
    layout.SetSizeDelta({0, 0});
}

// The image starts with no alpha, so it stays unseen until a cross-fade brings it to the front. A
// picture that does not cover is anchored by the middle of its foot.
Ref<Image> Picture(SceneObject& owner, std::string_view name, bool cover) {
    const Ref<RectLayout> layout = SceneObject::Create(name, &owner)->AddComponent<RectLayout>();
    if (cover) {
        Cover(*layout);
    } else {
        layout->SetPivot({0.5f, 0});
        layout->SetAnchorMin({0.5f, 0});
        layout->SetAnchorMax({0.5f, 0});
    }
    const Ref<Image> image = layout->Owner().AddComponent<Image>();
    image->raycastTarget = false;
    image->SetColor({1, 1, 1, 0});
    return image;
}

/// Fades `in` up and `out` down over `seconds`; an image of no alpha stays so.
Task Fade(Claim& claim, Ref<Image> in, Ref<Image> out, float seconds, CancellationToken token) {
    // Both start from the alpha they have now, so nothing jumps when a fade is interrupted: an
    // image at 0.2 is at 0.6 halfway and at 1 in the end.
    const float inFrom = in ? in->GetColor().a : 0, outFrom = out ? out->GetColor().a : 0;
    const std::function<void(float)> step = [=](float t) {
        if (in) in->SetColor({1, 1, 1, inFrom + (1 - inFrom) * t});
        if (out) out->SetColor({1, 1, 1, outFrom * (1 - t)});
    };
    co_await Tween(claim, seconds, Ease::Linear, token, step);
}

}  // namespace

// Blurs along the rows and then along the columns, which gives a square box at the cost of two
// lines: 2 * (2 * radius + 1) reads per pixel in place of the square of that width. `radius` must
// not be negative.
Ref<Texture> BoxBlur(const Texture& source, int radius) {
    Bitmap image = source.GetBitmap();
    Bitmap pass = image;
    const auto blurLines = [radius](const Bitmap& from, Bitmap& to, bool across) {
        const int lines = across ? from.height : from.width;
        const int length = across ? from.width : from.height;
        const auto offset = [&](int line, int i) {
            return std::size_t(across ? line * from.width + i : i * from.width + line) * 4;
        };
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < length; ++i) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    // Clamping repeats the edge pixel, so there are always 2 * radius + 1 samples
                    // to divide by. With radius 1, a channel that runs 10, 40, 40 gives (10 + 10 +
                    // 40) / 3 = 20 for the first pixel.
                    const std::size_t at = offset(line, std::clamp(i + k, 0, length - 1));
                    for (int c = 0; c < 4; ++c)
                        sum[c] += static_cast<unsigned char>(from.pixels[at + c]);
                }
                const std::size_t at = offset(line, i);
                for (int c = 0; c < 4; ++c) to.pixels[at + c] = char(sum[c] / (2 * radius + 1));
            }
        }
    };
    // Each pass reads one bitmap and writes the other; in place, it would average pixels that it
    // had already blurred.
    blurLines(image, pass, true);
    blurLines(pass, image, false);
    Ref<Texture> blurred = Texture::FromBitmap(std::move(image));
    blurred->name = source.name + " blurred";
    return blurred;
}

template <class Kind>
template <class T>
Ref<Actor> PictureActor<Kind>::Make(SceneObject& layer, bool cover) {
    const Ref<RectLayout> layout = SceneObject::Create("Actor", &layer)->AddComponent<RectLayout>();
    if (cover) {
        Cover(*layout);
    } else {
        layout->SetPivot({0.5f, 0});
        layout->SetSizeDelta({0, 0});
    }
    const Ref<CanvasGroup> group = layout->Owner().AddComponent<CanvasGroup>();
    // A new actor is unseen until ChangeVisibility raises this alpha, whatever its images show.
    group->alpha = 0;
    group->blocksRaycasts = false;
    const Ref<T> actor = layout->Owner().AddComponent<T>();
    actor->cover = cover;
    actor->back = Picture(layout->Owner(), "Back", cover);
    actor->front = Picture(layout->Owner(), "Front", cover);
    return actor;
}

template <class Kind>
Ref<Sprite> PictureActor<Kind>::Shown() {
    // Intensity 0.5 gives a radius of 6; below about 0.04 it rounds to 0 and the sharp sprite
    // itself is used.
    const int radius = int(std::round(std::clamp(blur, 0.f, 1.f) * maxBlurPixels));
    if (radius == 0 || !sharp) return sharp;
    if (!blurred || blurredRadius != radius) {
        blurredRadius = radius;
        // The blurred texture has the size of the sharp one, so the sprite's rect, pivot and
        // border still fit.
        blurred = Sprite::Create(BoxBlur(*sharp->texture, radius), sharp->rect, sharp->pivot,
                                 sharp->pixelsPerUnit, sharp->border);
    }
    return blurred;
}

template <class Kind>
Task PictureActor<Kind>::CrossFade(Ref<Sprite> sprite, float duration, CancellationToken token) {
    std::swap(front, back);
    front->SetSprite(sprite);
    if (!cover) front->SetNativeSize();
    // The images have swapped roles but not their places among the siblings, so the new front is
    // moved behind the other in the order.
    front->Owner().SetSiblingIndex(1);
    co_await Fade(pictureClaim, front, back, duration, token);
}

template <class Kind>
Task PictureActor<Kind>::ChangeAppearance(std::string value, float duration,
                                          CancellationToken token) {
    // Members of `Kind` need `this->`, because the base depends on the template parameter.
    const std::string path = this->PathOf(value);
    const Resource resource =
        co_await Runtime::Get<ResourceProviderManager>().Load<Sprite>(path, this);
    // Tested before any state is changed, so a missing picture leaves the actor as it was.
    if (!resource.IsValid()) throw Error("missing resource {}", path);
    if (sharp) Runtime::Get<ResourceProviderManager>().Release(*sharp, this);
    this->appearance = value;
    sharp = resource.object.As<Sprite>();
    // Shown checks only the radius of its cached copy, so without this it would return the
    // previous appearance blurred.
    blurred = nullptr;
    const Ref<Sprite> shown = Shown();
    co_await CrossFade(shown, duration, token);
}

template <class Kind>
Task PictureActor<Kind>::ChangeVisibility(bool value, float duration, CancellationToken token) {
    this->visible = value;
    const Ref<CanvasGroup> group = this->Owner().template GetComponent<CanvasGroup>();
    const float from = group->alpha, to = value ? 1.f : 0.f;
    const std::function<void(float)> step = [group, from, to](float t) {
        if (group) group->alpha = from + (to - from) * t;
    };
    co_await this->Animate(visibilityClaim, duration, token, step);
}

template <class Kind>
Color PictureActor<Kind>::TintColor() const {
    return front ? front->Tint() : this->tint;
}

template <class Kind>
Task PictureActor<Kind>::ChangeTint(Color value, float duration, CancellationToken token) {
    // Read before `tint` is overwritten, since TintColor falls back on that field when there is no
    // front image. Otherwise it is the tint on screen, even in the middle of a change.
    const Color from = TintColor();
    this->tint = value;
    const Ref<Image> a = front, b = back;
    const std::function<void(float)> step = [a, b, from, value](float t) {
        const Color at = from + (value - from) * t;
        for (const Ref<Image>& image : {a, b}) {
            if (image) image->SetTint(at);
        }
    };
    co_await this->Animate(tintClaim, duration, token, step);
}

template <class Kind>
Task PictureActor<Kind>::Blur(float intensity, float duration, CancellationToken token) {
    blur = intensity;
    // The intensity is already stored, so the first appearance to be loaded comes up blurred.
    if (!sharp) co_return;
    const Ref<Sprite> shown = Shown();
    co_await CrossFade(shown, duration, token);
}

// The member bodies are in this file only, so an actor kind must be instantiated here for other
// files to link to it.
template class PictureActor<CharacterActor>;
template class PictureActor<BackgroundActor>;

Ref<Actor> PictureCharacter::Create(SceneObject& layer) {
    return Make<PictureCharacter>(layer, false);
}

Ref<Actor> PictureBackground::Create(SceneObject& layer) {
    return Make<PictureBackground>(layer, true);
}

Task PictureCharacter::ChangeLook(Look value, float duration, CancellationToken token) {
    look = value;
    const float x = value == Look::Right ? -1.f : 1.f;
    const Ref<Image> a = front, b = back;
    // The progress is ignored, so the pictures flip at once and do not shrink through zero width.
    // Both are turned, to match during a cross-fade.
    const std::function<void(float)> step = [a, b, x](float) {
        for (const Ref<Image>& image : {a, b}) {
            if (image) image->Owner().GetTransform().SetLocalScale({x, 1, 1});
        }
    };
    co_await Animate(lookClaim, duration, token, step);
}

}  // namespace Engine::Story
