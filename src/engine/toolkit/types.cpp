/*
 * Declares the toolkit's types to the engine's type registry, giving each the name and members by
 * which scripts and saved data reach it. `DeclareToolkitTypes` is the entry: it runs the layout
 * and canvas declarations written here, then those for graphics, controls and gestures. The flags
 * on a member say how it may be used: `Saved`, `Scripted` and `ReadOnly`. Nothing here holds
 * state; each function only adds to the `Declarations` it is given.
 */
#include "engine/toolkit/types.h"

#include "engine/toolkit/declare_setting.h"

#include "engine/motion/tween.h"
#include "engine/script/declare.h"
#include "engine/toolkit/anchor_tween.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/fitters.h"
#include "engine/toolkit/grid_layout_group.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/immediate.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/toggle.h"

namespace Engine {
namespace {

using Detail::Setting;

// A free function, since the module's `selected` property takes a getter and a setter without an
// instance. The event system is fetched at each call rather than kept.
Ref<SceneObject> Selected() {
    return EventSystem::Get().Selected();
}

void Select(Ref<SceneObject> object) {
    EventSystem::Get().SetSelected(object.Get());
}

// Within this function, value types, enums and base classes are declared ahead of the classes that
// use them. Keep to that order when adding a type.
void DeclareLayout(Declarations& types) {
    using R = RectLayout;
    // The quoted names are what scripts write and what saved members go by. A C++ member can be
    // renamed freely as long as its string stays; changing the string breaks the scripts and data
    // that use it.
    types.Class<R, Transform>("Engine.RectLayout")
        .Property<&R::AnchorMin, &R::SetAnchorMin>("anchorMin", Saved | Scripted)
        .Property<&R::AnchorMax, &R::SetAnchorMax>("anchorMax", Saved | Scripted)
        .Property<&R::Pivot, &R::SetPivot>("pivot", Saved | Scripted)
        .Property<&R::SizeDelta, &R::SetSizeDelta>("sizeDelta", Saved | Scripted)
        .Property<&R::AnchoredPosition, &R::SetAnchoredPosition>("anchoredPosition",
                                                                 Saved | Scripted)
        .Property<&R::GetRect>("rect")
        .Method("GetWorldCorners",
                [](R& self) {
                    // Copied into a vector, so that what a script receives does not depend on the
                    // container `WorldCorners` returns.
                    const auto corners = self.WorldCorners();
                    return std::vector<Vector3>(corners.begin(), corners.end());
                })
        .Method<&R::SetSizeWithCurrentAnchors>("SetSizeWithCurrentAnchors(axis, size)")
        .Method<&R::ContainsScreenPoint>("ContainsScreenPoint(point)")
        .Method("ScreenPointToLocal(point)",
                [](R& self, Vector2 point) { return self.ScreenToLocal(point); });

    // Adds to `Tween` instead of declaring it, so scripts find this tween beside the others
    // although it needs a toolkit type.
    types.Extend<Tween>().Static("AnchorPos(layout, to, duration)",
                                 [](RectLayout& layout, Vector2 to, float duration) {
                                     // Turned into the base reference, so the script gets a plain
                                     // `Tween` whatever type `MoveAnchor` returns.
                                     return Ref<Tween>(Motion::MoveAnchor(layout, to, duration));
                                 });

    // The order is left, right, top, bottom. All four are ints, so a mix-up still compiles:
    // `New(10, 20, 0, 5)` means 10 on the left, 20 on the right, none on top and 5 below.
    types.Record<Padding>("Engine.Padding")
        .Constructor<int, int, int, int>("New(left, right, top, bottom)")
        .Field<&Padding::left>("left")
        .Field<&Padding::right>("right")
        .Field<&Padding::top>("top")
        .Field<&Padding::bottom>("bottom");
    // Each name is paired with its enumerator, not with a position, so reordering the C++ enum
    // leaves the names right. A new enumerator has no name until it is added here.
    types.Enum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}});

    // The declaration is kept in a variable because `Setting` is a free function that takes it as
    // an argument and cannot be chained like the methods.
    auto group = types.Class<LayoutGroup, Behaviour>("Engine.LayoutGroup")
                     .Method<&LayoutGroup::SetDirty>("SetDirty");
    Setting<&LayoutGroup::padding>(group, "padding");
    Setting<&LayoutGroup::childAlignment>(group, "childAlignment");
    using L = LinearLayoutGroup;
    // Carries the settings that rows and columns share. The horizontal and vertical groups name it
    // as their base and so list none of their own; a setting for both belongs here.
    auto linear = types.Class<L, LayoutGroup>("Engine.LinearLayoutGroup").Hidden();
    Setting<&L::spacing>(linear, "spacing");
    Setting<&L::childControlWidth>(linear, "childControlWidth");
    Setting<&L::childControlHeight>(linear, "childControlHeight");
    Setting<&L::childForceExpandWidth>(linear, "childForceExpandWidth");
    Setting<&L::childForceExpandHeight>(linear, "childForceExpandHeight");
    types.Class<HorizontalLayoutGroup, L>("Engine.HorizontalLayoutGroup");
    types.Class<VerticalLayoutGroup, L>("Engine.VerticalLayoutGroup");

    using G = GridLayoutGroup;
    // Enums nested in a class carry the class's name in theirs, which keeps this `Corner` apart
    // from any other.
    types.Enum<G::Corner>("Engine.GridLayoutGroup.Corner", {{"UpperLeft", G::Corner::UpperLeft},
                                                            {"UpperRight", G::Corner::UpperRight},
                                                            {"LowerLeft", G::Corner::LowerLeft},
                                                            {"LowerRight", G::Corner::LowerRight}});
    types.Enum<G::Axis>("Engine.GridLayoutGroup.Axis",
                        {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}});
    types.Enum<G::Constraint>("Engine.GridLayoutGroup.Constraint",
                              {{"Flexible", G::Constraint::Flexible},
                               {"FixedColumnCount", G::Constraint::FixedColumnCount},
                               {"FixedRowCount", G::Constraint::FixedRowCount}});
    auto grid = types.Class<G, LayoutGroup>("Engine.GridLayoutGroup");
    Setting<&G::cellSize>(grid, "cellSize");
    Setting<&G::spacing>(grid, "spacing");
    Setting<&G::startCorner>(grid, "startCorner");
    Setting<&G::startAxis>(grid, "startAxis");
    Setting<&G::constraint>(grid, "constraint");
    Setting<&G::constraintCount>(grid, "constraintCount");

    using C = ContentSizeFitter;
    types.Enum<C::Fit>("Engine.ContentSizeFitter.Fit", {{"Unconstrained", C::Fit::Unconstrained},
                                                        {"MinSize", C::Fit::MinSize},
                                                        {"PreferredSize", C::Fit::PreferredSize}});
    auto content = types.Class<C, Behaviour>("Engine.ContentSizeFitter");
    Setting<&C::horizontalFit>(content, "horizontalFit");
    Setting<&C::verticalFit>(content, "verticalFit");

    using A = AspectRatioFitter;
    // The declared name ends in `AspectMode` while the C++ type is just `Mode`. Scripts know only
    // the string, so the two need not match, but the string must stay.
    types.Enum<A::Mode>("Engine.AspectRatioFitter.AspectMode",
                        {{"None", A::Mode::None},
                         {"WidthControlsHeight", A::Mode::WidthControlsHeight},
                         {"HeightControlsWidth", A::Mode::HeightControlsWidth},
                         {"FitInParent", A::Mode::FitInParent},
                         {"EnvelopeParent", A::Mode::EnvelopeParent}});
    auto aspect = types.Class<A, Behaviour>("Engine.AspectRatioFitter");
    Setting<&A::aspectMode>(aspect, "aspectMode");
    Setting<&A::aspectRatio>(aspect, "aspectRatio");
}

// Declares the canvas side: the canvas with its scaler, group and mask, the pointer event that
// handlers receive, and two modules that are used without an object.
void DeclareCanvas(Declarations& types) {
    // `sortingOrder` and `takesInput` can be set and saved, while `scaleFactor` has only a getter
    // here.
    types.Class<Canvas, Behaviour>("Engine.Canvas")
        .Requires<RectLayout>()
        .Field<&Canvas::sortingOrder>("sortingOrder", Saved | Scripted)
        .Field<&Canvas::takesInput>("takesInput", Saved | Scripted)
        .Property<&Canvas::ScaleFactor>("scaleFactor");

    using S = CanvasScaler;
    types.Enum<S::Mode>("Engine.CanvasScaler.ScaleMode",
                        {{"ConstantPixelSize", S::Mode::ConstantPixelSize},
                         {"ScaleWithScreenSize", S::Mode::ScaleWithScreenSize}});
    // This `scaleFactor` is a saved setting that scripts may write, unlike the canvas's property
    // of the same name.
    types.Class<S, Behaviour>("Engine.CanvasScaler")
        .Field<&S::uiScaleMode>("uiScaleMode", Saved | Scripted)
        .Field<&S::scaleFactor>("scaleFactor", Saved | Scripted)
        .Field<&S::referenceResolution>("referenceResolution", Saved | Scripted)
        .Field<&S::matchWidthOrHeight>("matchWidthOrHeight", Saved | Scripted);

    types.Class<CanvasGroup, Behaviour>("Engine.CanvasGroup")
        .Field<&CanvasGroup::alpha>("alpha", Saved | Scripted)
        .Field<&CanvasGroup::interactable>("interactable", Saved | Scripted)
        .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts", Saved | Scripted)
        .Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups", Saved | Scripted);

    // Has no settings to declare; it is listed so that it can be named, together with the
    // `RectLayout` it depends on.
    types.Class<RectMask, Behaviour>("Engine.RectMask").Requires<RectLayout>();

    // Scripts may read an event but not change it through these fields. None is `Saved`, as an
    // event describes a passing moment.
    types.Class<PointerEvent>("Engine.PointerEvent")
        .Field<&PointerEvent::pointerId>("pointerId", Scripted | ReadOnly)
        .Field<&PointerEvent::position>("position", Scripted | ReadOnly)
        .Field<&PointerEvent::delta>("delta", Scripted | ReadOnly)
        .Field<&PointerEvent::pressPosition>("pressPosition", Scripted | ReadOnly)
        .Field<&PointerEvent::scrollDelta>("scrollDelta", Scripted | ReadOnly)
        .Field<&PointerEvent::clickCount>("clickCount", Scripted | ReadOnly)
        .Field<&PointerEvent::dragging>("dragging", Scripted | ReadOnly)
        .Field<&PointerEvent::pointerEnter>("pointerEnter", Scripted | ReadOnly)
        .Field<&PointerEvent::pointerPress>("pointerPress", Scripted | ReadOnly)
        .Field<&PointerEvent::pointerDrag>("pointerDrag", Scripted | ReadOnly);

    types.Module("Engine.EventSystem")
        .Static<&EventSystem::Pick>("Pick(point)")
        .Static("IsPointerOverUi(pointerId)",
                [](std::optional<int> id) {
                    // The pointer may be left out, in which case 0 is asked about:
                    // `IsPointerOverUi()` is the same as `IsPointerOverUi(0)`, while
                    // `IsPointerOverUi(2)` asks about pointer 2.
                    return EventSystem::Get().IsPointerOverUi(id.value_or(0));
                })
        .StaticProperty<&Selected, &Select>("selected");

    // Like the event system, a module of plain functions: a script calls them without making an
    // object first.
    types.Module("Engine.Immediate")
        .Static<&Immediate::Label>("Label(rect, text)")
        .Static<&Immediate::Button>("Button(rect, text)");
}

}  // namespace

// These three must stay outside the unnamed namespace above. Inside it they would be different
// functions, private to this source file, and the linker would not match them with their
// definitions.
void DeclareToolkitGraphics(Declarations& types);
void DeclareToolkitControls(Declarations& types);
void DeclareToolkitGestures(Declarations& types);

// Layout comes first because the canvas and the mask name `RectLayout` as a requirement, and
// `DeclareLayout` is what declares it. A new group of toolkit types is added to this list.
void DeclareToolkitTypes(Declarations& types) {
    DeclareLayout(types);
    DeclareCanvas(types);
    DeclareToolkitGraphics(types);
    DeclareToolkitControls(types);
    DeclareToolkitGestures(types);
}

}  // namespace Engine
