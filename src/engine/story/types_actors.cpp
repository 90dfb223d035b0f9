/*
 * Declares the render canvas and the actor renderer to the scripting layer, as the step of
 * DeclareStoryTypes that covers actors drawing their own pictures.
 */
#include "engine/script/declare.h"
#include "engine/story/actor_renderer.h"
#include "engine/story/render_canvas.h"
#include "engine/story/types.h"

namespace Engine {

void DeclareActorRendering(Declarations& types) {
    using namespace Story;
    types.Class<RenderCanvas, Behaviour>("Engine.Story.RenderCanvas")
        .Field<&RenderCanvas::size>("size", Saved | Scripted)
        .Field<&RenderCanvas::offset>("offset", Saved | Scripted);
    // These are declared as properties through member functions, unlike the canvas's size and
    // offset, which are saved fields.
    types.Class<ActorRenderer, Graphic>("Engine.Story.ActorRenderer")
        .Property<&ActorRenderer::GetMainTexture>("mainTexture")
        .Property<&ActorRenderer::TintColor>("tintColor")
        .Property<&ActorRenderer::Opacity>("opacity")
        .Property<&ActorRenderer::BlurIntensity>("blurIntensity")
        .Property<&ActorRenderer::Mirror>("mirror");
}

}  // namespace Engine
