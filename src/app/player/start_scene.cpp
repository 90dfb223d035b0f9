/*
 * Builds the object tree of the start screen in code: sky, title, update bar and a hidden download
 * dialog under one canvas, then the objects that run the application. Small helpers make a placed
 * object, and others add an image or a text to it, so a screen part is mostly a list of positions,
 * sizes and colours. Positions are in canvas units from the parent's anchor point. Object names
 * and the order of creation matter: the dialog's parts have fixed paths, and later siblings lie
 * over earlier ones.
 */
#include "app/player/start_scene.h"

#include "app/player/start_art.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"
#include "host/core/main.h"
#include "host/fx/resolution_bg_fix.h"
#include "host/fx/resolution_panels.h"
#include "host/update/hot_update_ui.h"

namespace App {
namespace {

using namespace Engine;

/// A UI object under `parent`, centred on `anchor` of it, with the given place and size.
RectLayout& Node(const char* name, SceneObject& parent, Vector2 position, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
    // Asking for a `RectLayout` as the object's transform is what lets the cast below succeed;
    // with another transform it would throw.
    const Ref<SceneObject> object = SceneObject::Create(name, &parent, TypeOf<RectLayout>());
    auto& layout = dynamic_cast<RectLayout&>(object->GetTransform());
    // With both anchors on one point the size delta is the size itself, not a margin around the
    // parent.
    layout.SetAnchorMin(anchor);
    layout.SetAnchorMax(anchor);
    layout.SetSizeDelta(size);
    layout.SetAnchoredPosition(position);
    return layout;
}

/// A UI object that covers its parent.
RectLayout& Cover(const char* name, SceneObject& parent) {
    RectLayout& layout = Node(name, parent, {0, 0}, {0, 0});
    // The zero size given to `Node` now means no margin. A caller may still set a size delta to
    // reach beyond the parent, as the dialog's dimming does.
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({1, 1});
    return layout;
}

// Adds a tinted image that lets the pointer through. With a sprite it is sliced, which suits the
// rounded panels; callers that stretch a whole picture set the type back to `Simple`, and those
// that must catch presses turn `raycastTarget` on afterwards.
Ref<Image> Picture(RectLayout& at, Color color, Ref<Object> sprite = nullptr) {
    const Ref<Image> image = at.Owner().AddComponent<Image>();
    if (sprite) image->SetSprite(sprite);
    image->type = sprite ? Image::ImageType::Sliced : Image::ImageType::Simple;
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

// Adds a text that ignores the pointer, so that a press on a button's label reaches the button's
// face beneath it.
Ref<Text> Label(RectLayout& at, std::string text, int size, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
    const Ref<Text> label = at.Owner().AddComponent<Text>();
    label->fontSize = size;
    label->alignment = alignment;
    label->SetColor(color);
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

/// The night sky, widened on wide screens, with two soft lights.
void Backdrop(SceneObject& canvas) {
    RectLayout& backdrop = Cover("bg", canvas);
    Picture(backdrop, Color::White(), StartArt::Backdrop())->type = Image::ImageType::Simple;
    backdrop.Owner().AddComponent<Corvane::ResolutionBGFix>();
    const Ref<Object> glow = StartArt::Glow();
    Picture(Node("light", canvas, {-620, 330}, {1500, 1500}), {0.42f, 0.36f, 1, 0.32f}, glow)
        ->type = Image::ImageType::Simple;
    Picture(Node("ember", canvas, {760, -300}, {1200, 1200}), {1, 0.55f, 0.3f, 0.16f}, glow)->type =
        Image::ImageType::Simple;
}

// The heading, a thin line and the subtitle, placed above the canvas's centre at heights 190, 92
// and 46.
void Title(SceneObject& canvas) {
    Label(Node("title", canvas, {0, 190}, {1400, 170}), "CORVANE", 136, {1, 0.97f, 0.9f, 1});
    Picture(Node("rule", canvas, {0, 92}, {520, 3}), {1, 0.8f, 0.45f, 0.7f});
    Label(Node("subtitle", canvas, {0, 46}, {1200, 60}), "星 海 之 约 · 新 的 旅 程 即 将 开 始",
          34, {0.82f, 0.85f, 1, 0.85f});
}

/// The bar, 1506 units long from 750 left of the centre, which `HotUpdateUI` fills and along
/// which it moves the marker.
void UpdateScreen(SceneObject& canvas) {
    // Anchored to the middle of the canvas's bottom edge, 190 units above it, so the bar keeps its
    // distance from the bottom at any canvas height.
    SceneObject& screen = Node("HotUpdate", canvas, {0, 190}, {1920, 300}, {0.5f, 0}).Owner();
    Picture(Node("shade", screen, {0, -40}, {1920, 380}), {0, 0, 0, 0.35f}, StartArt::Glow())
        ->type = Image::ImageType::Simple;
    // Shares the bar's centre at 3 and is 24 units longer and 14 higher, which leaves a rim of 12
    // at each end and 7 above and below.
    Picture(Node("track", screen, {3, 0}, {1530, 26}), {1, 1, 1, 0.12f}, StartArt::Rounded());
    const Ref<Image> bar = Picture(Node("bar", screen, {3, 0}, {1506, 12}), {1, 0.76f, 0.34f, 1});
    // Set after `Picture`, which chose `Simple` for want of a sprite; the fill settings below
    // apply to a filled image.
    bar->type = Image::ImageType::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    // An empty carrier for the halo and the spark, so that moving it moves both. They sit 18.5 to
    // its right, which puts them at -768.5 + 18.5 = -750, the bar's left end.
    RectLayout& point = Node("point", screen, {-768.5f, 0}, {0, 0});
    Picture(Node("halo", point.Owner(), {18.5f, 0}, {96, 96}), {1, 0.85f, 0.5f, 0.9f},
            StartArt::Glow())
        ->type = Image::ImageType::Simple;
    RectLayout& spark = Node("spark", point.Owner(), {18.5f, 0}, {16, 16});
    // Turns the small square into a diamond.
    spark.SetLocalEulerAngles({0, 0, 45});
    Picture(spark, {1, 1, 0.95f, 1});
    // Spans -750 to 30 and is aligned left, so the text starts above the bar's left end.
    const Ref<Text> status = Label(Node("status", screen, {-360, 52}, {780, 48}), "正在检查更新…",
                                   30, {0.88f, 0.9f, 1, 1}, TextAnchor::MiddleLeft);
    // Spans 556 to 756 and is aligned right, so the number ends above the bar's right end, 3 + 753
    // = 756.
    const Ref<Text> percent = Label(Node("percent", screen, {656, 52}, {200, 48}), "0%", 30,
                                    {1, 0.85f, 0.5f, 1}, TextAnchor::MiddleRight);
    Label(Node("tip", screen, {0, -56}, {1500, 40}),
          "首次进入需要下载部分资源，建议在 WIFI 环境下进行", 24, {0.75f, 0.78f, 0.9f, 0.6f});
    // Added once its parts exist, then given the four that it works on.
    const Ref<Corvane::HotUpdateUI> ui = screen.AddComponent<Corvane::HotUpdateUI>();
    ui->process_bar = bar;
    ui->process_point = &point.Owner();
    ui->hot_text = status;
    ui->per_text = percent;
}

// A rounded button of 320 by 92 with a centred label, placed `x` units from the middle of
// `parent`.
Ref<Button> DialogButton(const char* name, SceneObject& parent, float x, const char* text,
                         Color fill, Color ink) {
    RectLayout& at = Node(name, parent, {x, 0}, {320, 92});
    const Ref<Image> face = Picture(at, fill, StartArt::Rounded());
    // `Picture` turned this off, but the face has to catch the pointer for the button to be
    // pressed.
    face->raycastTarget = true;
    Label(Node("label", at.Owner(), {0, 0}, {320, 92}), text, 36, ink);
    const Ref<Button> button = at.Owner().AddComponent<Button>();
    button->targetGraphic = face;
    return button;
}

/// Hidden until the update asks whether to download: a dimmed screen and a panel with the prompt
/// in "bg/mid/content" and the buttons "bg/mid/buttons/confirm" and "bg/mid/buttons/cancel".
void DownloadDialog(SceneObject& canvas) {
    SceneObject& dialog = Cover("ConfirmDownloadUI", canvas).Owner();
    RectLayout& dim = Cover("bg", dialog);
    // Wider than any screen, so that a fitted canvas leaves no edge undimmed.
    dim.SetSizeDelta({2000, 0});
    // Catches presses beside the panel, so that they do not reach what lies under the dialog.
    Picture(dim, {0.01f, 0.01f, 0.04f, 0.72f})->raycastTarget = true;
    // A thin gold ring: a slightly larger rounded panel behind the dialog's own.
    Picture(Node("edge", dim.Owner(), {0, 0}, {1006, 566}), {1, 0.8f, 0.45f, 0.45f},
            StartArt::Rounded());
    // Made after the ring and 6 units smaller each way, so it covers all but 3 units of gold on
    // each side.
    RectLayout& mid = Node("mid", dim.Owner(), {0, 0}, {1000, 560});
    Picture(mid, {0.1f, 0.11f, 0.2f, 1}, StartArt::Rounded())->raycastTarget = true;
    Label(Node("title", mid.Owner(), {0, 210}, {900, 70}), "下载提示", 44, {1, 0.82f, 0.5f, 1});
    Picture(Node("rule", mid.Owner(), {0, 162}, {860, 2}), {1, 1, 1, 0.12f});
    Label(Node("content", mid.Owner(), {0, 40}, {820, 200}), "", 34, {0.92f, 0.93f, 1, 1});
    SceneObject& buttons = Node("buttons", mid.Owner(), {0, -170}, {900, 100}).Owner();
    // Centres at -200 and 200 with a width of 320 leave a gap of 80 between the two buttons.
    DialogButton("cancel", buttons, -200, "取消", {0.32f, 0.34f, 0.46f, 1}, {0.95f, 0.95f, 1, 1});
    DialogButton("confirm", buttons, 200, "确定", {1, 0.76f, 0.34f, 1}, {0.2f, 0.12f, 0.04f, 1});
    dialog.SetActive(false);
}

}  // namespace

void BuildStartScene() {
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas", nullptr, TypeOf<RectLayout>());
    canvas->AddComponent<Canvas>();
    const Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::Mode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Taken alone, 1 scales by height only: the canvas stays 1080 units high, and a wider screen
    // shows more units across.
    scaler->matchWidthOrHeight = 1;
    canvas->AddComponent<Corvane::ResolutionCanvasFix>();
    Backdrop(*canvas);
    Title(*canvas);
    UpdateScreen(*canvas);
    // Last of the canvas's children, so that once shown it lies over the sky, the title and the
    // bar.
    DownloadDialog(*canvas);
    // The sound manager plays the music on the managers' object.
    SceneObject::Create("GameManager")->AddComponent<AudioSource>();
    SceneObject::Create("Main")->AddComponent<Corvane::Main>();
}

}  // namespace App
