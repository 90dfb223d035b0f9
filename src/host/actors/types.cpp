#include "host/actors/types.h"

#include "engine/base/declare.h"
#include "engine/skeleton/animation_state.h"
#include "engine/toolkit/image.h"
#include "host/actors/live2d_controller.h"
#include "host/actors/spine_additions.h"
#include "host/actors/ui_live2d_delegate.h"

namespace Corvane {
namespace {

using Engine::Saved;
using Engine::Scripted;

float DurationWithName(const Engine::AnimationStateData& data, const std::string& name) {
    const Engine::Animation* animation = data.SkeletonDataRef()->FindAnimation(name);
    if (!animation) throw Engine::Error("Animation not found: {}", name);
    return animation->duration;
}

void DeclareSpineAdditions(Engine::Declarations& types) {
    using S = Engine::AnimationState;
    types.Extend<S>()
        .Field<&S::quietMissing>("isEmptyState")
        .Field<&S::lastName>("cacheAnimName")
        .Field<&S::lastLoop>("cacheLoop")
        .Method<&S::HasAnimation>("IsAnimExist(animationName)")
        .Method<&S::DurationOf>("GetAnimatoDurationWithAnimName(animationName)");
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
            self.OnPointerClick(event ? *event : *Engine::Make<Engine::PointerEvent>());
        });
}

}  // namespace

void DeclareActorsTypes(Engine::Declarations& types) {
    DeclareSpineAdditions(types);
    DeclareLive2D(types);
}

}  // namespace Corvane
