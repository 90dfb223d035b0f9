/*
 * Pushes component fields into shader properties each frame, by one of three routes: straight into
 * an assigned material, through a renderer's property block, or into a private copy of a UI
 * image's material.
 */
#include "host/fx/material_drivers.h"

#include <algorithm>

#include "engine/toolkit/image.h"

namespace Corvane {

using namespace Engine;

void UIcontrol::Update() {
    Material& m = *material;
    m.SetFloat("_MainUVspeedX", MainUVspeedX);
    m.SetFloat("_MainUVspeedY", MainUVspeedY);
    m.SetFloat("_mask_U", mask_U);
    m.SetFloat("_mask_V", mask_V);
    m.SetInt("_DistortEnable", _DistortEnable ? 1 : 0);
    m.SetFloat("_HeatSpeedX", HeatSpeedX);
    m.SetFloat("_HeatSpeedY", HeatSpeedY);
    m.SetFloat("_HeatForce", HeatForce);
    m.SetInt("_dissolve", dissolve ? 1 : 0);
    m.SetInt("_UV_on", UV_on ? 1 : 0);
    m.SetFloat("_Ramprangge", Ramprangge);
}

void EffectFinalAlpha::Update() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    // One block is made on first use and refilled each frame.
    if (!block) block = Make<PropertyBlock>();
    block->Clear();
    block->sheet.SetFloat("_MainAlpha", finalAlpha);
    renderer->SetPropertyBlock(block.Get());
}

void Fake3dImage::Start() {
    targetImg = GetComponent<Image>();
    if (!targetImg) return;
    // The cast also fails for a null material; `mat` then stays null, which turns Update and
    // OnDestroy into no-ops.
    if (auto* shared = dynamic_cast<Material*>(targetImg->material.Get())) {
        this->shared = shared;
        mat = Material::Copy(*shared);
        targetImg->material = mat;
    }
}

void Fake3dImage::Update() {
    if (!mat) return;
    // A `val` of 1 gives -0.49, 2 gives -0.98 and -1 gives 0.
    mat->SetFloat("_endval2", val >= 0 ? std::min(-0.49f * val, 1.0f) : 0.0f);
}

void Fake3dImage::OnDestroy() {
    if (!mat) return;
    // Only an image that still uses the copy gets its old material back, and it does so before the
    // copy is destroyed.
    if (targetImg && targetImg->material == mat) targetImg->material = shared;
    mat->Destroy();
}

}  // namespace Corvane
