/*
 * Turns off a puppet drawable's own drawing and keeps what explicit draws need.
 */
#include "host/actors/live2d_drawable.h"

namespace Corvane::Storlit {

// The other members are initialised from DrawableRenderer, which must stay declared first.
Live2DDrawable::Live2DDrawable(Engine::Ref<Engine::PuppetDrawableRenderer> renderer)
    : DrawableRenderer(std::move(renderer)),
      Transform(&DrawableRenderer->GetTransform()),
      RenderMaterial(DrawableRenderer->GetMeshRenderer()->GetMaterial()) {
    DrawableRenderer->GetMeshRenderer()->drawsItself = false;
}

}  // namespace Corvane::Storlit
