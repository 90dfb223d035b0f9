#pragma once

#include "engine/render/sprite.h"
#include "engine/story/background_actor.h"
#include "engine/story/blurable.h"
#include "engine/story/character_actor.h"
#include "engine/toolkit/image.h"

namespace Engine::Story {

/// An actor shown as pictures: one sprite per appearance, at the resource path of the
/// appearance, cross-faded between two images; its tint tints them, and a blur shows a blurred
/// copy of the sprite. A character stands on the foot of the reference area at its own size; a
/// background covers the area.
template <class Kind>
class PictureActor : public Kind, public Blurable {
public:
    Task ChangeAppearance(std::string value, float duration, CancellationToken token) override;
    Task ChangeVisibility(bool value, float duration, CancellationToken token) override;
    Task ChangeTint(Color value, float duration, CancellationToken token) override;
    Task Blur(float intensity, float duration, CancellationToken token) override;
    Color TintColor() const override;

    /// The image in front, which shows the appearance once a change has ended.
    Ref<Image> Front() const { return front; }
    float BlurIntensity() const { return blur; }

protected:
    /// Makes the object, its two images and the actor.
    template <class T>
    static Ref<Actor> Make(SceneObject& layer, bool cover);

    Ref<Image> front, back;

private:
    Task CrossFade(Ref<Sprite> sprite, float duration, CancellationToken token);
    Ref<Sprite> Shown();

protected:
    Claim visibilityClaim, tintClaim, lookClaim;

private:
    Claim pictureClaim;  ///< Of the two images' cross-fade.

    bool cover = false;
    Ref<Sprite> sharp;  ///< The appearance's own sprite.
    float blur = 0;
    Ref<Sprite> blurred;  ///< Of `sharp` at `blurredRadius`.
    int blurredRadius = 0;
};

class PictureCharacter final : public PictureActor<CharacterActor> {
public:
    static Ref<Actor> Create(SceneObject& layer);

    /// Right turns the pictures round; they are drawn looking to the left or ahead.
    Task ChangeLook(Look value, float duration, CancellationToken token) override;
};

class PictureBackground final : public PictureActor<BackgroundActor> {
public:
    static Ref<Actor> Create(SceneObject& layer);
};

/// A box blur of `radius` pixels, with the edges held. For the picture actors.
Ref<Texture> BoxBlur(const Texture& source, int radius);

}  // namespace Engine::Story
