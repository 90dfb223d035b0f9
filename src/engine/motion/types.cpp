/*
 * Declares the motion types to the script and asset layer: which fields are saved, which are open
 * to scripts, and under what names. `DeclareMotionTypes` is the way in; it declares the animation
 * types through `DeclareAnimation`, then the eases, tweens, sequences and timelines. Small
 * adapters stand between Lua and the C++ tweens where a return type or a default argument does not
 * fit. The importers tie file extensions to the asset classes declared here.
 */
#include "engine/motion/types.h"

#include "engine/assets/importer.h"
#include "engine/motion/animator.h"
#include "engine/motion/motion.h"
#include "engine/motion/timeline.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

/// Lua chains the settings of a tween: `tween:SetEase(Engine.Ease.Linear):OnComplete(f)`.
Tween& SetEase(Tween& tween, Ease ease) {
    // The member returns nothing, so this wrapper hands the tween back for the next call in the
    // chain.
    tween.SetEase(ease);
    return tween;
}

Tween& OnUpdate(Tween& tween, Callback<void()> callback) {
    // There is one callback for each tween: a second call replaces the first.
    tween.onUpdate = std::move(callback);
    return tween;
}

Tween& OnComplete(Tween& tween, Callback<void()> callback) {
    tween.onComplete = std::move(callback);
    return tween;
}

Ref<Tween> FloatTo(Callback<float()> get, Callback<void(float)> set, float to, float duration) {
    // No target is passed, so the tween does not end with any object and `KillTweensOf` cannot
    // find it. A script that tweens a field of something short-lived has to kill the tween itself.
    return Motion::To<float>(std::move(get), std::move(set), to, duration);
}

/// Lua knows every tween of a value as an `Engine.Tween`.
template <auto start>
Ref<Tween> OnTransform(Transform& transform, Vector3 to, float duration) {
    // `start` returns a `Ref<ValueTween<Vector3>>`, which converts to the base reference here. As
    // a template parameter it gives each of `Move`, `MoveLocal` and `Scale` a plain function of
    // its own to declare.
    return start(transform, to, duration);
}

// Declares clips and their parts first, then the controller that refers to clips, then the
// animator that refers to a controller.
void DeclareAnimation(Declarations& types) {
    types.Record<Keyframe>("Engine.Keyframe")
        .Constructor<float, float>("New(time, value)")
        .Field<&Keyframe::time>("time", Saved | Scripted)
        .Field<&Keyframe::value>("value", Saved | Scripted);
    // The strings here and below are the names that files and scripts use, so they must stay the
    // same when a C++ member is renamed, or existing content no longer matches.
    types.Record<AnimationCurve>("Engine.AnimationCurve")
        .Field<&AnimationCurve::path>("path", Saved | Scripted)
        .Field<&AnimationCurve::component>("component", Saved | Scripted)
        .Field<&AnimationCurve::property>("property", Saved | Scripted)
        .Field<&AnimationCurve::axis>("axis", Saved | Scripted)
        .Field<&AnimationCurve::keys>("keys", Saved | Scripted);
    types.Record<AnimationEvent>("Engine.AnimationEvent")
        .Field<&AnimationEvent::time>("time", Saved | Scripted)
        .Field<&AnimationEvent::functionName>("functionName", Saved | Scripted)
        .Field<&AnimationEvent::stringParameter>("stringParameter", Saved | Scripted);
    // `length` has a getter and no setter, unlike the fields, which are open to both files and
    // scripts.
    types.Class<AnimationClip, Asset>("Engine.AnimationClip")
        .Constructor()
        .Field<&AnimationClip::curves>("curves", Saved | Scripted)
        .Field<&AnimationClip::events>("events", Saved | Scripted)
        .Field<&AnimationClip::loop>("loop", Saved | Scripted)
        .Property<&AnimationClip::Length>("length");

    types.Record<AnimatorState>("Engine.AnimatorState")
        .Field<&AnimatorState::name>("name", Saved | Scripted)
        .Field<&AnimatorState::clip>("clip", Saved | Scripted)
        .Field<&AnimatorState::speed>("speed", Saved | Scripted);
    types.Record<AnimatorTransition>("Engine.AnimatorTransition")
        .Field<&AnimatorTransition::from>("from", Saved | Scripted)
        .Field<&AnimatorTransition::to>("to", Saved | Scripted)
        .Field<&AnimatorTransition::trigger>("trigger", Saved | Scripted);
    types.Class<AnimatorController, Asset>("Engine.AnimatorController")
        .Constructor()
        .Field<&AnimatorController::states>("states", Saved | Scripted)
        .Field<&AnimatorController::transitions>("transitions", Saved | Scripted);
    // Files with these extensions load as the class named beside them, filled through its saved
    // fields.
    AddSettingsImporter(".anim", TypeOf<AnimationClip>());
    AddSettingsImporter(".controller", TypeOf<AnimatorController>());

    // The current state and its time are given as getters only; scripts change the state through
    // the methods.
    types.Class<Animator, Behaviour>("Engine.Animator")
        .Field<&Animator::controller>("controller", Saved | Scripted)
        .Field<&Animator::speed>("speed", Saved | Scripted)
        .Field<&Animator::keepAnimatorStateOnDisable>("keepAnimatorStateOnDisable",
                                                      Saved | Scripted)
        .Property<&Animator::CurrentState>("currentState")
        .Property<&Animator::StateTime>("stateTime")
        .Method<&Animator::SetTrigger>("SetTrigger(name)")
        .Method<&Animator::ResetTrigger>("ResetTrigger(name)")
        .Method<&Animator::Play>("Play(stateName)")
        .Method<&Animator::Evaluate>("Evaluate(deltaTime)");
}

}  // namespace

// Needs to list whatever scripts or files should reach: a member that is not declared here stays
// visible to C++ alone.
void DeclareMotionTypes(Declarations& types) {
    DeclareAnimation(types);
    // Each ease is listed by hand, so a new value of the enum needs an entry here before scripts
    // can name it.
    types.Enum<Ease>("Engine.Ease", {{"Linear", Ease::Linear},
                                     {"InSine", Ease::InSine},
                                     {"OutSine", Ease::OutSine},
                                     {"InOutSine", Ease::InOutSine},
                                     {"InQuad", Ease::InQuad},
                                     {"OutQuad", Ease::OutQuad},
                                     {"InOutQuad", Ease::InOutQuad},
                                     {"InCubic", Ease::InCubic},
                                     {"OutCubic", Ease::OutCubic},
                                     {"InOutCubic", Ease::InOutCubic},
                                     {"InBack", Ease::InBack},
                                     {"OutBack", Ease::OutBack},
                                     {"InOutBack", Ease::InOutBack}});

    // No constructor is declared: scripts get their tweens from the static functions, which also
    // put them among the running ones.
    types.Class<Tween>("Engine.Tween")
        .Static<&FloatTo>("To(getter, setter, to, duration)")
        .Static<&OnTransform<&Motion::Move>>("Move(transform, to, duration)")
        .Static<&OnTransform<&Motion::MoveLocal>>("MoveLocal(transform, to, duration)")
        .Static<&OnTransform<&Motion::Scale>>("Scale(transform, to, duration)")
        .Static<&Sequence::Start>("Sequence")
        .Static("KillTweensOf(target, complete)",
                [](const Object& target, std::optional<bool> complete) {
                    // A default argument is not part of a C++ function's type, so the optional
                    // brings it back for Lua: leaving `complete` out means false, which stops the
                    // tweens where they are.
                    return Tween::KillTweensOf(target, complete.value_or(false));
                })
        .Method<&SetEase>("SetEase(ease)")
        .Method<&OnUpdate>("OnUpdate(callback)")
        .Method<&OnComplete>("OnComplete(callback)")
        .Method("Kill(complete)",
                [](Tween& tween, std::optional<bool> complete) {
                    // As above, `tween:Kill()` stops the tween in place and `tween:Kill(true)`
                    // takes it to its end.
                    tween.Kill(complete.value_or(false));
                })
        .Method<&Tween::Complete>("Complete")
        .Property<&Tween::IsActive>("isActive")
        .Property<&Tween::IsComplete>("isComplete")
        .Property<&Tween::Duration>("duration")
        .Property<&Tween::Elapsed>("elapsed");

    // These methods return the sequence themselves, so they chain without wrappers. `SetEase`,
    // which comes from `Tween`, has no effect on how a sequence plays, because `Sequence::Apply`
    // ignores the eased progress.
    types.Class<Sequence, Tween>("Engine.Sequence")
        .Method<&Sequence::Append>("Append(tween)")
        .Method<&Sequence::Join>("Join(tween)")
        .Method<&Sequence::AppendInterval>("AppendInterval(seconds)")
        .Method<&Sequence::AppendCallback>("AppendCallback(callback)");

    using D = TimelineDirector;
    types.Enum<D::WrapMode>(
        "Engine.TimelineDirector.WrapMode",
        {{"Hold", D::WrapMode::Hold}, {"Loop", D::WrapMode::Loop}, {"None", D::WrapMode::None}});
    // Files make timelines; scripts only play them.
    types.Record<TimelineClip>("Engine.TimelineClip")
        .Hidden()
        .Field<&TimelineClip::start>("start", Saved)
        .Field<&TimelineClip::animation>("animation", Saved);
    // `target` is not declared, and neither are a clip's `keys`. A track read from a file
    // therefore has no target and plays its animation clips on the director's own object.
    types.Record<TimelineAsset::Track>("Engine.TimelineTrack")
        .Hidden()
        .Field<&TimelineAsset::Track::clips>("clips", Saved);
    types.Class<TimelineAsset, Asset>("Engine.TimelineAsset")
        .Hidden()
        .Field<&TimelineAsset::tracks>("tracks", Saved);
    // The saved names `tracks`, `clips`, `start` and `animation` make up the layout of a
    // ".playable" file.
    AddSettingsImporter(".playable", TypeOf<TimelineAsset>());
    // `time` has a setter too: writing it goes through `SetTime`, which shows the new time at
    // once, even while the director is paused. `duration` can only be read.
    types.Class<D, Behaviour>("Engine.TimelineDirector")
        .Field<&D::playableAsset>("playableAsset", Saved | Scripted)
        .Field<&D::extrapolationMode>("extrapolationMode", Saved | Scripted)
        .Field<&D::initialTime>("initialTime", Saved | Scripted)
        .Property<&D::Time, &D::SetTime>("time")
        .Property<&D::Duration>("duration")
        .Method<&D::Play>("Play")
        .Method<&D::Pause>("Pause")
        .Method<&D::Stop>("Stop")
        .Method<&D::Evaluate>("Evaluate");
}

}  // namespace Engine
