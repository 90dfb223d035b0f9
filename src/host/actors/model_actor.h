#pragma once

#include <optional>

#include "engine/story/actor_renderer.h"
#include "engine/story/background_actor.h"
#include "engine/story/blurable.h"
#include "engine/story/character_actor.h"

namespace Corvane::Storlit {

/// What the Live2D and Spine actors share: the model template that the actor's id names, loaded
/// through the story's resource providers, copied under the actor's object and drawn by `Drawer`
/// into the texture of the actor's renderer on every story update. The renderer fades, tints and
/// blurs the picture; the model only animates. The actor starts hidden.
///
/// `Controller` is the template's component; `Drawer` is made from it and has `DrawTo(renderer,
/// pixelsPerUnit)` and `Dispose()`. Disposing of the actor (destroying its object) at any time,
/// also while it loads or fades, stops the drawing, releases the texture and lets go of the
/// template. Main thread only.
/// Lets the story's providers unload the template at `path` once no actor holds `model`.
void UnloadTemplate(const std::string& path, const Engine::Object* model);
/// For an actor disposed while its template loads: waits, on the story's object, for the load
/// that is running, then lets go of what `holder` held and unloads the template.
void LetGoOfTemplateWhenLoaded(std::string path, const void* holder);

template <class Kind, class Controller, class Drawer>
class ModelActor : public Kind, public Engine::Story::Blurable {
public:
    using Task = Engine::Task;
    using Token = Engine::Story::CancellationToken;

    Engine::Ref<Controller> GetController() const { return controller; }
    Engine::Ref<Engine::Story::ActorRenderer> Renderer() const { return renderer; }
    Drawer* GetDrawer() { return drawer ? &*drawer : nullptr; }

    Task Initialize(std::string actorId,
                    const Engine::Story::ActorsConfiguration& actorsConfiguration) override;
    Task ChangeAppearance(std::string value, float duration, Token token) override;
    Task ChangeVisibility(bool value, float duration, Token token) override;
    Task ChangeTint(Engine::Color value, float duration, Token token) override;
    Task Blur(float intensity, float duration, Token token) override;
    /// The renderer's tint, whose alpha is the actor's opacity now.
    Engine::Color TintColor() const override;
    void OnStoryUpdate() override;
    void SetDrawn(bool value) override;

protected:
    /// What the kind of model does with an appearance.
    virtual void ShowAppearance(const std::string& value, float duration) = 0;
    /// After the renderer and the drawer are made, before the actor is hidden.
    virtual void OnModelReady() {}
    /// The first words of the message for a missing template, such as "Live2D model prefab".
    virtual const char* TemplateKind() const = 0;
    /// "character" or "actor", for the same message.
    virtual const char* ActorNoun() const = 0;
    /// Before the drawer is let go; the base's then runs.
    void OnDestroy() override;

    /// Makes the actor's object and the actor under a layer of the stage: a point at the foot of
    /// the picture for a character, the whole layer for a background.
    template <class T>
    static Engine::Ref<Engine::Story::Actor> Make(Engine::SceneObject& layer, bool cover);

private:
    void SetVisibility(bool value);

    std::string templatePath;
    bool loading = false;
    Engine::Ref<Engine::Object> templateObject;
    Engine::Ref<Controller> controller;
    Engine::Ref<Engine::Story::ActorRenderer> renderer;
    std::optional<Drawer> drawer;
};

}  // namespace Corvane::Storlit

#include "host/actors/model_actor.inl"
