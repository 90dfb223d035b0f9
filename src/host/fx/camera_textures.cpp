/*
 * Sends a camera's picture into a render texture created at run time, and shows it on a mesh
 * through a material or in a UI image. Either component sizes its texture once, as it starts, so
 * later changes of screen, rectangle or scale do not resize it.
 */
#include "host/fx/camera_textures.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/toolkit/image.h"

namespace Corvane {

using namespace Engine;

namespace {

/// Destroys `rt`, first giving `camera` back its own target if it still draws into it.
void ReleaseCameraTexture(Camera* camera, Ref<RenderTexture>& rt) {
    if (!rt) return;
    // A different target given to the camera in the meantime is left in place.
    if (camera && camera->targetTexture == rt) camera->targetTexture = nullptr;
    rt->Destroy();
    rt = nullptr;
}

}  // namespace

void CameraRenderToSprite::Awake() {
    myMaterial = Material::Create(myshader);
    rendercamera->Owner().SetActive(true);
    GetComponent<MeshRenderer>()->SetMaterial(myMaterial);
    // The negated comparisons reject NaN as well, which `rotion <= 0` would let through to the
    // texture size.
    if (!(rotion > 0) || !(scalebg > 0)) {
        throw Error("{}: a rotion of {} and a scalebg of {}; both must be above 0", ToString(),
                    rotion, scalebg);
    }
    const float height = float(Screen::Height());
    rt =
        RenderTexture::Create(ToInt(std::ceil(rotion * height * scalebg)), ToInt(scalebg * height));
    rt->name = "CameraRenderToSprite";
    rendercamera->targetTexture = rt;
}

void CameraRenderToSprite::Apply() {
    myMaterial->SetFloat("_bright", bright);
    myMaterial->SetTexture("_BGTex", rt);
}

void CameraToRenderTexture::Start() {
    if (!(scalesize > 0)) {
        throw Error("{}: a scalesize of {}; it must be above 0", ToString(), scalesize);
    }
    const Rect rect = rawImage->Layout().GetRect();
    rt = RenderTexture::Create(ToInt(std::ceil(rect.width * scalesize)),
                               ToInt(rect.height * scalesize));
    rt->name = "CameraToRenderTexture";
    rendercamera->targetTexture = rt;
    rawImage->texture = rt;
    rawImage->SetMeshDirty();
}

void CameraToRenderTexture::OnDestroy() {
    // Comes before the release, which sets `rt` to null; after it this comparison would no longer
    // recognise the texture.
    if (rawImage && rawImage->texture == rt) rawImage->texture = nullptr;
    ReleaseCameraTexture(rendercamera.Get(), rt);
}

}  // namespace Corvane
