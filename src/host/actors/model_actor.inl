// The steps of `ModelActor`, for the actor kinds that instantiate it.
#include "engine/scene/instantiate.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"

namespace Corvane::Storlit {

template <class Kind, class Controller, class Drawer>
template <class T>
Engine::Ref<Engine::Story::Actor> ModelActor<Kind, Controller, Drawer>::Make(
    Engine::SceneObject& layer, bool cover) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Actor", &layer);
    const Engine::Ref<Engine::RectLayout> layout = object->AddComponent<Engine::RectLayout>();
    if (cover) {
        layout->SetAnchorMin({0, 0});
        layout->SetAnchorMax({1, 1});
    } else {
        layout->SetPivot({0.5f, 0});
    }
    layout->SetSizeDelta({0, 0});
    return object->AddComponent<T>();
}

template <class Kind, class Controller, class Drawer>
Engine::Task ModelActor<Kind, Controller, Drawer>::Initialize(
    std::string actorId, const Engine::Story::ActorsConfiguration& actorsConfiguration) {
    using Engine::Story::Runtime;
    co_await Kind::Initialize(actorId, actorsConfiguration);
    const std::string path = this->configuration->pathPrefix + "/" + this->id;
    auto& resources = Runtime::Get<Engine::Story::ResourceProviderManager>();
    templatePath = path;
    loading = true;
    const Engine::Story::Resource resource =
        co_await resources.Load<Engine::SceneObject>(path, this);
    loading = false;
    templateObject = resource.object;
    const auto* model = dynamic_cast<const Engine::SceneObject*>(resource.object.Get());
    if (!model) {
        throw Engine::Error(
            "Failed to load {} for `{}` {}. Make sure the resource is set up "
            "correctly in the {} configuration.",
            TemplateKind(), this->id, ActorNoun(), ActorNoun());
    }
    const Engine::Ref<Engine::SceneObject> instance = Engine::Instantiate(*model);
    const Engine::Ref<Controller> found = instance->template GetComponent<Controller>();
    if (!found) {
        instance->Destroy();
        throw Engine::Error("the template {} of `{}` has no {}", path, this->id,
                            Engine::TypeOf<Controller>().ShortName());
    }
    instance->name = this->id;
    instance->SetParent(&this->Owner(), Engine::Keep::World);
    controller = found;
    renderer = Engine::Story::ActorRenderer::Create(*this, true);
    drawer.emplace(*controller);
    OnModelReady();
    SetVisibility(false);
}

template <class Kind, class Controller, class Drawer>
void ModelActor<Kind, Controller, Drawer>::OnStoryUpdate() {
    if (drawer && renderer && controller)
        drawer->DrawTo(*renderer, this->configuration->pixelsPerUnit);
}

template <class Kind, class Controller, class Drawer>
void ModelActor<Kind, Controller, Drawer>::SetDrawn(bool value) {
    if (renderer) renderer->SetEnabled(value);
}

template <class Kind, class Controller, class Drawer>
void ModelActor<Kind, Controller, Drawer>::OnDestroy() {
    if (drawer) drawer->Dispose();
    drawer.reset();
    Kind::OnDestroy();
    // A load that is still running ends after this: its hold is let go of then.
    if (loading) LetGoOfTemplateWhenLoaded(templatePath, this);
    if (templateObject) UnloadTemplate(templatePath, templateObject.Get());
    templateObject = nullptr;
}

template <class Kind, class Controller, class Drawer>
Engine::Task ModelActor<Kind, Controller, Drawer>::ChangeAppearance(std::string value,
                                                                    float duration, Token) {
    this->appearance = value;
    if (controller) ShowAppearance(value, duration);
    co_return;
}

template <class Kind, class Controller, class Drawer>
Engine::Task ModelActor<Kind, Controller, Drawer>::ChangeVisibility(bool value, float duration,
                                                                    Token token) {
    this->visible = value;
    if (!renderer) co_return;
    co_await renderer->FadeAsync(value ? this->tint.a : 0.f, duration, Engine::Ease::Linear, token);
}

template <class Kind, class Controller, class Drawer>
void ModelActor<Kind, Controller, Drawer>::SetVisibility(bool value) {
    this->StartTask(ChangeVisibility(value, 0, Token::None()));
}

template <class Kind, class Controller, class Drawer>
Engine::Task ModelActor<Kind, Controller, Drawer>::ChangeTint(Engine::Color value, float duration,
                                                              Token token) {
    this->tint = value;
    if (!renderer) co_return;
    // A hidden actor stays hidden whatever tint it is given; a visible one takes its alpha.
    Engine::TaskHandle fade;
    if (this->visible) {
        fade = this->StartTask(renderer->FadeAsync(value.a, duration, Engine::Ease::Linear, token));
    }
    co_await renderer->ChangeTintColorAsync(value, duration, Engine::Ease::Linear, token);
    co_await fade;
}

template <class Kind, class Controller, class Drawer>
Engine::Color ModelActor<Kind, Controller, Drawer>::TintColor() const {
    return renderer ? renderer->TintColor() : this->tint;
}

template <class Kind, class Controller, class Drawer>
Engine::Task ModelActor<Kind, Controller, Drawer>::Blur(float intensity, float duration,
                                                        Token token) {
    if (!renderer) co_return;
    co_await renderer->BlurAsync(intensity, duration, Engine::Ease::Linear, token);
}

}  // namespace Corvane::Storlit
