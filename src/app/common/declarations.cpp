/*
 * Gathers the type declarations of each engine part and of the host into one pass. A single
 * `Engine::Declarations` object goes through all the calls in turn, the engine's parts first and
 * the host's last. The reference writer, the packer and the player share this one list, so a new
 * group of types added here reaches all three.
 */
#include "app/common/declarations.h"

#include "engine/assets/types.h"
#include "engine/audio/types.h"
#include "engine/base/types.h"
#include "engine/device/types.h"
#include "engine/motion/types.h"
#include "engine/puppet/types.h"
#include "engine/render/types.h"
#include "engine/scene/types.h"
#include "engine/script/declare.h"
#include "engine/skeleton/types.h"
#include "engine/story/types.h"
#include "engine/toolkit/types.h"
#include "engine/transport/types.h"
#include "host/types.h"

namespace App {

void DeclareEverything() {
    Engine::Declarations types;
    Engine::DeclareBaseTypes(types);
    Engine::DeclareSceneTypes(types);
    Engine::DeclareDeviceTypes(types);
    Engine::DeclareAssetTypes(types);
    Engine::DeclareTransportTypes(types);
    Engine::DeclareMotionTypes(types);
    Engine::DeclareRenderTypes(types);
    Engine::DeclareToolkitTypes(types);
    Engine::DeclareAudioTypes(types);
    Engine::DeclarePuppetTypes(types);
    Engine::DeclareSkeletonTypes(types);
    Engine::DeclareStoryTypes(types);
    Corvane::DeclareHostTypes(types);
}

}  // namespace App
