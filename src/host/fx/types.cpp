/*
 * Declares the effect and screen-fitting components to the engine, tying each declared name to a
 * C++ member and to the access it gets. One entry point runs three group functions and then
 * declares the resolution components itself. Fields marked Saved belong to files and those marked
 * Scripted to Lua; the classes marked hidden here have no Scripted field and no method. State that
 * the components work out at run time is mostly left undeclared, so a new member has to be added
 * here by hand before files or Lua can use it.
 */
#include "host/fx/types.h"

#include "engine/script/declare.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "host/fx/camera_facing.h"
#include "host/fx/camera_textures.h"
#include "host/fx/gaussian_screenshot.h"
#include "host/fx/glass_break.h"
#include "host/fx/material_drivers.h"
#include "host/fx/post_process_controller.h"
#include "host/fx/resolution_bg_fix.h"
#include "host/fx/resolution_panels.h"
#include "host/fx/super_blur_images.h"

namespace Corvane {
namespace {

using Engine::Saved;
using Engine::Scripted;

// Reads one setting out of the struct nested in the feature. The member pointer is a template
// argument, so each setting gets a plain function of its own that needs nothing but the feature:
// with float and &S::x it returns feature.mysetitng.x.
template <class V, V RadialBlurFeature::setting::*member>
V GetSetting(const RadialBlurFeature& feature) {
    return feature.mysetitng.*member;
}
// The counterpart for writing. The value arrives by value and is moved in, which spares a string
// or a reference a second copy.
template <class V, V RadialBlurFeature::setting::*member>
void SetSetting(RadialBlurFeature& feature, V value) {
    feature.mysetitng.*member = std::move(value);
}
// Names the address of one such function as a constant, which is what lets it stand as a template
// argument of Property below.
template <class V, V RadialBlurFeature::setting::*member>
constexpr auto settingGetter = &GetSetting<V, member>;
template <class V, V RadialBlurFeature::setting::*member>
constexpr auto settingSetter = &SetSetting<V, member>;

// Declares the two renderer features, the controller and the camera shake. The declared strings
// are given apart from the member pointers, so renaming a C++ member leaves the declared name as
// it is.
void DeclarePipelineEffects(Engine::Declarations& types) {
    types.Class<BlackFlashFeature, Engine::RendererFeature>("BlackFlashFeature")
        .Hidden()
        .Field<&BlackFlashFeature::blackmat>("blackmat", Saved);
    using S = RadialBlurFeature::setting;
    using Mat = Engine::Ref<Engine::Material>;
    // The settings are declared flat, as if they were the feature's own, though they live in a
    // nested struct; hence properties with a getter and a setter in place of fields. A new setting
    // needs both accessors with the same type and member.
    types.Class<RadialBlurFeature, Engine::RendererFeature>("RadialBlurFeature")
        .Hidden()
        .Property<settingGetter<std::string, &S::PassName>,
                  settingSetter<std::string, &S::PassName>>("PassName", Saved)
        .Property<settingGetter<Mat, &S::RadialBlurMat>, settingSetter<Mat, &S::RadialBlurMat>>(
            "RadialBlurMat", Saved)
        .Property<settingGetter<float, &S::x>, settingSetter<float, &S::x>>("x", Saved)
        .Property<settingGetter<float, &S::y>, settingSetter<float, &S::y>>("y", Saved)
        .Property<settingGetter<int, &S::loop>, settingSetter<int, &S::loop>>("loop", Saved)
        .Property<settingGetter<float, &S::blur>, settingSetter<float, &S::blur>>("blur", Saved)
        .Property<settingGetter<int, &S::downsample>, settingSetter<int, &S::downsample>>(
            "downsample", Saved)
        .Property<settingGetter<Engine::RenderPassEvent, &S::passEvent>,
                  settingSetter<Engine::RenderPassEvent, &S::passEvent>>("passEvent", Saved);

    using P = PostProcessController;
    // The field shakecamera and the method shakeCamera differ in case alone, so the spelling of
    // both has to be kept exactly.
    types.Class<P, Engine::Behaviour>("PostProcessController")
        .Field<&P::shakecamera>("shakecamera", Saved | Scripted)
        .Method<&P::DoPlayBlackEffect>("DoPlayBlackEffect(duration)")
        .Method<&P::PlayBlackEffect>("PlayBlackEffect(duration)")
        .Method<&P::DoPlayVolumn>("DoPlayVolumn(startTime, intime, outtime)")
        .Method<&P::shakeCamera>("shakeCamera(shakeLevel, setShakeTime, shakeFps)");
    using C = ShakeCamera;
    // The two forms of shake go through lambdas because the name is overloaded and its bare
    // address would be ambiguous. The members fps, shakeTime and frameTime are not declared:
    // Prepare sets them when the component starts and when a shake ends.
    types.Class<C, Engine::Behaviour>("ShakeCamera")
        .Field<&C::isshakeCamera>("isshakeCamera", Saved)
        .Field<&C::shakeLevel>("shakeLevel", Saved | Scripted)
        .Field<&C::setShakeTime>("setShakeTime", Saved | Scripted)
        .Field<&C::shakeFps>("shakeFps", Saved | Scripted)
        .Field<&C::shakeDelta>("shakeDelta", Saved)
        .Method("shake(shakeLevel, setShakeTime, shakeFps)",
                [](C& self, float level, float time, float rate) { self.shake(level, time, rate); })
        .Method("shake", [](C& self) { self.shake(); });
}

/// The settings that the three blurs share, declared on each so that each lists them; their
/// common base is no type of its own to Lua or to files.
template <class T>
Engine::Members<T> BlurSettings(Engine::Members<T> members, Engine::Access access) {
    // Returns the member list so that the caller can go on chaining its own fields. The access
    // given applies to the first four settings, while _TextureFormat is Saved whatever the caller
    // passes. The remembered old settings stay undeclared: loaded with values equal to the current
    // ones, they would make TakeNewSettings answer false and suppress the first render. The word
    // template is needed because the type of members depends on T.
    return members.template Field<&T::downsample>("downsample", access)
        .template Field<&T::interpolation>("interpolation", access)
        .template Field<&T::myMat>("myMat", access)
        .template Field<&T::iterations>("iterations", access)
        .template Field<&T::_TextureFormat>("_TextureFormat", Saved);
}

void DeclareBlurs(Engine::Declarations& types) {
    BlurSettings(types.Class<SuperBlurBGImage, Engine::Behaviour>("SuperBlurBGImage"),
                 Saved | Scripted)
        .Method<&SuperBlurBGImage::RenderTar>("RenderTar");
    // RenderTar is not declared for this one. Lua sets the sprite or a setting, and the
    // component's own frame step notices the difference. The undeclared oldSprite starts empty, so
    // a sprite that is set counts as new.
    BlurSettings(types.Class<SuperBlurImage, Engine::Behaviour>("SuperBlurImage"), Saved | Scripted)
        .Field<&SuperBlurImage::sprite>("sprite", Saved | Scripted)
        .Field<&SuperBlurImage::sizeScale>("sizeScale", Saved | Scripted);
    // Passes Saved alone, so that the shared settings get the same access as the class's own two
    // fields.
    BlurSettings(types.Class<SuperBlurSpriteRenderer, Engine::Behaviour>("SuperBlurSpriteRenderer"),
                 Saved)
        .Hidden()
        .Field<&SuperBlurSpriteRenderer::sprite>("sprite", Saved)
        .Field<&SuperBlurSpriteRenderer::finalsize>("finalsize", Saved);
    // Does not go through BlurSettings, as it declares none of the shared settings.
    types.Class<GaussianScreenshot, Engine::Behaviour>("GaussianScreenshot")
        .Field<&GaussianScreenshot::img>("img", Saved | Scripted)
        .Method<&GaussianScreenshot::startSetImage>("startSetImage(luafunc)");
}

// Declares the effects that sit on scene objects. Two of them, GlassBreak and Fake3dImage, give
// their fields to Lua as well; the rest are hidden and take their values from files.
void DeclareSceneEffects(Engine::Declarations& types) {
    using G = GlassBreak;
    types.Class<G, Engine::Behaviour>("GlassBreak")
        .Field<&G::camera>("camera", Saved | Scripted)
        .Field<&G::material>("material", Saved | Scripted)
        .Field<&G::testBG>("testBG", Saved | Scripted)
        .Field<&G::isArtEdit>("isArtEdit", Saved | Scripted)
        .Method<&G::ResetAllMaterial>("ResetAllMaterial");
    types.Class<GlassBreakGlobalPms, Engine::Behaviour>("GlassBreakGlobalPms")
        .Hidden()
        .Field<&GlassBreakGlobalPms::color>("color", Saved)
        .Field<&GlassBreakGlobalPms::zeroLight>("zeroLight", Saved);
    types.Class<SubGlassPiece, Engine::Behaviour>("SubGlassPiece")
        .Hidden()
        .Field<&SubGlassPiece::innerLight>("innerLight", Saved)
        .Field<&SubGlassPiece::glassBreakGlobalPms>("glassBreakGlobalPms", Saved);

    using R = CameraRenderToSprite;
    types.Class<R, Engine::Behaviour>("CameraRenderToSprite")
        .Hidden()
        .Field<&R::myshader>("myshader", Saved)
        .Field<&R::rendercamera>("rendercamera", Saved)
        .Field<&R::rotion>("rotion", Saved)
        .Field<&R::bright>("bright", Saved)
        .Field<&R::scalebg>("scalebg", Saved);
    using T = CameraToRenderTexture;
    types.Class<T, Engine::Behaviour>("CameraToRenderTexture")
        .Hidden()
        .Field<&T::rendercamera>("rendercamera", Saved)
        .Field<&T::rawImage>("rawImage", Saved)
        .Field<&T::scalesize>("scalesize", Saved);
    using U = UIcontrol;
    types.Class<U, Engine::Behaviour>("UIcontrol")
        .Hidden()
        .Field<&U::material>("material", Saved)
        .Field<&U::MainUVspeedX>("MainUVspeedX", Saved)
        .Field<&U::MainUVspeedY>("MainUVspeedY", Saved)
        .Field<&U::mask_U>("mask_U", Saved)
        .Field<&U::mask_V>("mask_V", Saved)
        .Field<&U::_DistortEnable>("_DistortEnable", Saved)
        .Field<&U::HeatSpeedX>("HeatSpeedX", Saved)
        .Field<&U::HeatSpeedY>("HeatSpeedY", Saved)
        .Field<&U::HeatForce>("HeatForce", Saved)
        .Field<&U::dissolve>("dissolve", Saved)
        .Field<&U::UV_on>("UV_on", Saved)
        .Field<&U::Ramprangge>("Ramprangge", Saved);
    types.Class<EffectFinalAlpha, Engine::Behaviour>("EffectFinalAlpha")
        .Hidden()
        .Field<&EffectFinalAlpha::finalAlpha>("finalAlpha", Saved);
    types.Class<FaceCamera, Engine::Behaviour>("FaceCamera")
        .Hidden()
        .Field<&FaceCamera::faceTr>("faceTr", Saved);
    types.Class<Fake3dImage, Engine::Behaviour>("Fake3dImage")
        .Field<&Fake3dImage::val>("val", Saved | Scripted);
    types.Class<KeepPerspectiveSize, Engine::Behaviour>("KeepPerspectiveSize")
        .Hidden()
        .Field<&KeepPerspectiveSize::cam>("cam", Saved)
        .Field<&KeepPerspectiveSize::scaleSize>("scaleSize", Saved);
}

}  // namespace

// The order puts a base before the classes that name it: ResolutionChangeMonoBehaviour, then
// ResolutionBGFix, then the two built on that. Keep to it when adding a class, so that no base is
// named before it is declared.
void DeclareFxTypes(Engine::Declarations& types) {
    DeclarePipelineEffects(types);
    DeclareBlurs(types);
    DeclareSceneEffects(types);
    using Engine::RectLayout;
    using Engine::Saved;
    // This class is abstract and is declared for what its descendants share: the rect layout,
    // without which Layout throws, and UpdateScreenMatch, which is listed once here and not
    // repeated on them.
    types.Class<ResolutionChangeMonoBehaviour, Engine::Behaviour>("ResolutionChangeMonoBehaviour")
        .Requires<RectLayout>()
        .Method<&ResolutionChangeMonoBehaviour::UpdateScreenMatch>("UpdateScreenMatch");
    types.Class<ResolutionBGFix, ResolutionChangeMonoBehaviour>("ResolutionBGFix");
    types.Class<ResolutionBGWithOffsetFix, ResolutionBGFix>("ResolutionBGWithOffsetFix")
        .Hidden()
        .Field<&ResolutionBGWithOffsetFix::offset>("offset", Saved);
    using Widget = ResolutionBGWithWigdetFix;
    // The enum is declared ahead of the class whose side field uses it, and its dotted name
    // mirrors its nesting in that class.
    types
        .Enum<Widget::SideEnum>("ResolutionBGWithWigdetFix.SideEnum",
                                {{"Left", Widget::SideEnum::Left},
                                 {"Center", Widget::SideEnum::Center},
                                 {"Right", Widget::SideEnum::Right}})
        .Hidden()
        .Open();
    types.Class<Widget, ResolutionBGFix>("ResolutionBGWithWigdetFix")
        .Hidden()
        .Field<&Widget::side>("side", Saved)
        .Field<&Widget::offset>("offset", Saved);
    // Adds the scaler to what the base requires, since the wake step reads it and throws when
    // there is none.
    types.Class<ResolutionCanvasFix, ResolutionChangeMonoBehaviour>("ResolutionCanvasFix")
        .Requires<Engine::CanvasScaler>();
    // Has no fields to declare: its anchors and size are constants in its reaction.
    types.Class<ResolutionRootPanel, ResolutionChangeMonoBehaviour>("ResolutionRootPanel");
    using Fix = ResolutionFix::FixType;
    // The labels are Chinese for none, align right and align left. They are declared data rather
    // than remarks, so translating them would change the names under which the values are
    // declared.
    types
        .Enum<Fix>("ResolutionFix.FixType",
                   {{"无", Fix::None}, {"右对齐", Fix::AlignRight}, {"左对齐", Fix::AlignLeft}})
        .Hidden()
        .Open();
    // The rect layout is required because the wake step throws without one.
    types.Class<ResolutionFix, Engine::Behaviour>("ResolutionFix")
        .Hidden()
        .Requires<RectLayout>()
        .Field<&ResolutionFix::fixType>("fixType", Saved);
    // The saved spacing is meant for a width of 1920. The start step scales the member in place on
    // a wider screen, so a saved 40 reads 50 afterwards at a width of 2400.
    types.Class<AdaptiveResolution, Engine::Behaviour>("AdaptiveResolution")
        .Hidden()
        .Requires<RectLayout>()
        .Field<&AdaptiveResolution::headSpacing>("headSpacing", Saved);
}

}  // namespace Corvane
