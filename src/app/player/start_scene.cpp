#include "app/player/start_scene.h"

#include "engine/scene/scene.h"
#include "host/core/main.h"

namespace App {

void BuildStartScene() {
    Engine::SceneObject::Create("GameManager");
    Engine::SceneObject::Create("Main")->AddComponent<Corvane::Main>();
}

}  // namespace App
