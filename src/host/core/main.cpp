/*
 * Ties scene callbacks to the host: Start launches the application, Awake makes an object
 * persistent.
 */
#include "host/core/main.h"

#include "engine/scene/scene.h"
#include "host/core/facade.h"

namespace Corvane {

void Main::Start() {
    AppFacade::Instance().StartUp();
}

void DontDestroyObj::Awake() {
    Engine::Scene::KeepAcrossScenes(Owner());
}

}  // namespace Corvane
