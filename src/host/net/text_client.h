#pragma once

#include <deque>
#include <string>

#include "engine/base/function.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace Corvane {

/// What the text clients of the game's scripts share: the four Lua handlers, and a scene object
/// of their own that is kept across scenes.
class TextClient : public Engine::Behaviour {
public:
    Engine::LuaFunction onopen, onclose, onmesage, onerror;

    /// Forgets the four handlers.
    void EmptyDelegate() { onopen = onclose = onmesage = onerror = nullptr; }

protected:
    /// A new client on an object named after its class.
    template <class Client>
    static Engine::Ref<Client> Instance(std::string_view name, Engine::LuaFunction onopen,
                                        Engine::LuaFunction onclose, Engine::LuaFunction onmesage,
                                        Engine::LuaFunction onerror) {
        const Engine::Ref<Client> client =
            Engine::SceneObject::Create(name)->AddComponent<Client>();
        client->onopen = std::move(onopen);
        client->onclose = std::move(onclose);
        client->onmesage = std::move(onmesage);
        client->onerror = std::move(onerror);
        return client;
    }

    void Awake() override { Engine::Scene::KeepAcrossScenes(Owner()); }

    /// Hands the oldest text of `pending`, if any, to `onmesage`. An error of the handler is
    /// logged and goes no further; the handler may destroy the client.
    void DeliverOne(std::deque<std::string>& pending);
};

}  // namespace Corvane
