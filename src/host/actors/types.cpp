/*
 * Describes the skeleton and puppet actor classes to the scripting layer and hands the story
 * engine the functions that create them. Each entry ties a C++ member to the name that scripts
 * use, and the two often differ, so a member can be renamed freely while a changed string breaks
 * the scripts that use it. The skeleton runtime's own classes are extended here, not declared, and
 * so must be declared beforehand. The code runs once at start-up, through `DeclareActorsTypes`.
 */
#include "host/actors/types.h"

#include "engine/script/declare.h"
#include "engine/skeleton/skeleton.h"
#include "engine/story/actor_manager.h"
#include "engine/toolkit/image.h"
#include "host/actors/live2d_character.h"
#include "host/actors/live2d_controller.h"
#include "host/actors/spine_actor.h"
#include "host/actors/spine_additions.h"
#include "host/actors/ui_live2d_delegate.h"

namespace Corvane {
namespace {

using Engine::Saved;
using Engine::Scripted;

// Playing a missing animation by name is logged and ignored, but asking for its duration throws,
// since there is no number to return.
float DurationWithName(const Engine::AnimationStateData& data, const std::string& name) {
    const Engine::Animation* animation = data.SkeletonDataRef()->FindAnimation(name);
    if (!animation) throw Engine::Error("Animation not found: {}", name);
    return animation->duration;
}

void DeclareSpineAdditions(Engine::Declarations& types) {
    using S = Engine::AnimationState;
    // The scripts' names do not mirror the members: `isEmptyState` is the flag `quietMissing`, and
    // the `cache` names give the last animation's name and loop setting.
    types.Extend<S>()
        .Field<&S::quietMissing>("isEmptyState")
        .Field<&S::lastName>("cacheAnimName")
        .Field<&S::lastLoop>("cacheLoop")
        .Method<&S::HasAnimation>("IsAnimExist(animationName)")
        .Method<&S::DurationOf>("GetAnimatoDurationWithAnimName(animationName)");
    // The same script name as on the animation state, but on the shared data it runs the free
    // function above, which takes the data as its first parameter.
    types.Extend<Engine::AnimationStateData>().Method<&DurationWithName>(
        "GetAnimatoDurationWithAnimName(animationName)");
    SpineAdditions::Install();
}

void DeclareLive2D(Engine::Declarations& types) {
    using C = Storlit::Live2DController;
    types.Class<C, Engine::Behaviour>("Corvane.Storlit.Live2DController")
        .Requires<Engine::Animator>()
        .Requires<Engine::PuppetRenderController>()
        .Requires<Engine::PuppetLookController>()
        .Field<&C::controlLook>("controlLook", Saved)
        .Field<&C::controlMouth>("controlMouth", Saved)
        .Field<&C::mouthAnimationSpeed>("mouthAnimationSpeed", Saved)
        .Field<&C::mouthAnimationLimit>("mouthAnimationLimit", Saved)
        .Property<&C::Model>("Model")
        .Property<&C::RenderController>("RenderController")
        .Method<&C::SetRenderCamera>("SetRenderCamera(camera)")
        .Method<&C::SetAppearance>("SetAppearance(appearance)")
        .Method<&C::SetLookDirection>("SetLookDirection(direction)")
        .Method<&C::SetIsSpeaking>("SetIsSpeaking(value)");

    using D = UILive2dDelegate;
    types.Class<D, ResolutionChangeMonoBehaviour>("UILive2dDelegate")
        .Requires<Engine::RawImage>()
        .Field<&D::displaycamera>("displaycamera", Saved | Scripted)
        .Method<&D::SetDisplayCamera>("SetDisplayCamera(displaycamera)")
        .Method<&D::DisplayL2d>("DisplayL2d(gol2d)")
        .Method<&D::SetRayCaster>("SetRayCaster(gol2d)")
        .Method<&D::SetRaycastDelegate>("SetRaycastDelegate(_onraycast)")
        .Method("OnPointerClick(eventData)", [](D& self, Engine::Ref<Engine::PointerEvent> event) {
            // A script may call this without an event; a default one then stands in, because the
            // handler takes a reference and reads the position from it.
            self.OnPointerClick(event ? *event : *Engine::Make<Engine::PointerEvent>());
        });
}

void DeclareStoryActors(Engine::Declarations& types) {
    using C = Storlit::SpineController;
    types.Class<C, Engine::Behaviour>("Corvane.Storlit.SpineController")
        .Requires<Engine::SkeletonRenderer>()
        .Requires<Engine::Story::RenderCanvas>()
        .Field<&C::onAppearanceChanged>("onAppearanceChanged", Saved | Scripted)
        .Field<&C::onIsSpeakingChanged>("onIsSpeakingChanged", Saved | Scripted)
        .Property<&C::GetSkeletonRenderer>("SkeletonRenderer")
        .Property<&C::GetMeshRenderer>("MeshRenderer")
        .Property<&C::GetMeshFilter>("MeshFilter")
        .Property<&C::GetRenderCanvas>("RenderCanvas")
        .Method("ChangeAppearance(appearance, duration)",
                [](C& self, const std::string& appearance, std::optional<float> duration) {
                    // A member pointer carries no default argument, so the lambda supplies it: a
                    // script that leaves the duration out passes 0. The call is virtual and
                    // therefore reaches the override of a `CustomSpineController`.
                    self.ChangeAppearance(appearance, duration.value_or(0));
                })
        .Method<&C::ChangeIsSpeaking>("ChangeIsSpeaking(speaking)")
        .Method<&C::SetAnimation>("SetAnimation(animationName)");
    using Custom = Storlit::CustomSpineController;
    // Declared after its base, with only the field that it adds; its overrides are reached by
    // virtual calls through the base's methods.
    types.Class<Custom, C>("Corvane.Storlit.CustomSpineController")
        .Field<&Custom::defaultAnimationName>("defaultAnimationName", Saved | Scripted);

    using L = Storlit::Live2DCharacter;
    types.Class<L, Engine::Story::CharacterActor>("Corvane.Storlit.Live2DCharacter")
        .Property<&L::GetController>("Controller")
        .Property<&L::Renderer>("Renderer")
        .Method<&L::AllowLipSync>("AllowLipSync(active)");
    using SC = Storlit::SpineCharacter;
    // The renderer is called `TransitionalRenderer` on both skeleton actors but `Renderer` on the
    // Live2D character, so scripts that handle both kinds have to tell them apart.
    types.Class<SC, Engine::Story::CharacterActor>("Corvane.Storlit.SpineCharacter")
        .Property<&SC::GetController>("Controller")
        .Property<&SC::Renderer>("TransitionalRenderer")
        .Method<&SC::AllowLipSync>("AllowLipSync(active)");
    using SB = Storlit::SpineBackground;
    types.Class<SB, Engine::Story::BackgroundActor>("Corvane.Storlit.SpineBackground")
        .Property<&SB::GetController>("Controller")
        .Property<&SB::Renderer>("TransitionalRenderer");

    using Engine::Story::ActorManager;
    // The keys are short names without the namespace that the script classes carry:
    // `SpineCharacter` leads to `SC::Create`, while scripts know the class as
    // `Corvane.Storlit.SpineCharacter`.
    ActorManager::RegisterImplementation("Live2DCharacter", &L::Create);
    ActorManager::RegisterImplementation("SpineCharacter", &SC::Create);
    ActorManager::RegisterImplementation("SpineBackground", &SB::Create);
}

}  // namespace

void DeclareActorsTypes(Engine::Declarations& types) {
    // This installs the missing-animation report, so the report is in place before the last step
    // registers the skeleton actors by name.
    DeclareSpineAdditions(types);
    DeclareLive2D(types);
    DeclareStoryActors(types);
}

}  // namespace Corvane
