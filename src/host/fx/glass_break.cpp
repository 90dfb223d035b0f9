/*
 * Fits a pane to a perspective camera's view, then swaps its pieces' material for a copy that
 * carries a screenshot. The other two components feed the shatter's shading each frame, one
 * through a global colour and one through a value for each piece.
 */
#include "host/fx/glass_break.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/capture.h"

namespace Corvane {

using namespace Engine;

void GlassBreak::Start() {
    Transform& pane = GetTransform();
    const float distance = std::abs(pane.Position().z - camera->GetTransform().Position().z);
    // Half the height of the view at the pane's distance, measured along z alone. A field of view
    // of 60 at distance 10 gives about 5.77, and at 1920x1080 the x scale is then about 10.26.
    const float c = std::tan(camera->fieldOfView * 0.5f * 3.1415927f / 180) * distance;
    pane.SetLocalScale({c * float(Screen::Width()) / float(Screen::Height()), 1, c});
    if (!isArtEdit) StartTask(ResetAllMaterial());
}

Task GlassBreak::ResetAllMaterial() {
    if (testBG) testBG->SetActive(false);
    const Ref<Material> copy = Material::Copy(*material);
    // The renderers are gathered before the pieces are hidden, because the search covers active
    // ones.
    for (const Ref<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetMaterial(copy);
    }
    std::vector<Ref<SceneObject>> pieces;
    for (SceneObject* child : Owner().Children()) pieces.emplace_back(child);
    for (const Ref<SceneObject>& piece : pieces) piece->SetActive(false);
    // The picture is taken once the frame is drawn, without the pieces.
    co_await EndOfFrame();
    copy->SetMainTexture(ScreenCapture::AsTexture());
    for (const Ref<SceneObject>& piece : pieces) {
        if (piece) piece->SetActive(true);
    }
}

void GlassBreakGlobalPms::Update() {
    GlobalProperties::Sheet().SetColor("GlassBreakColor", color);
}

void SubGlassPiece::Update() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    // An `innerLight` of 0.3 gives 0.7. At exactly 0 the shared `zeroLight` takes over if there is
    // one: 0.2 gives 0.8.
    float m = 1 - innerLight;
    if (innerLight == 0 && glassBreakGlobalPms) m = 1 - glassBreakGlobalPms->zeroLight;
    if (!block) block = Make<PropertyBlock>();
    block->Clear();
    block->sheet.SetFloat("_min", m);
    renderer->SetPropertyBlock(block.Get());
}

}  // namespace Corvane
