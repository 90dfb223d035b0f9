/*
 * Registers the UI components with the engine's type declarations, so that Lua can reach them by
 * name. DeclareUiTypes is the way in: it hands one Declarations object to a function per family of
 * widgets, and each function chains its enums, classes, fields, properties and methods onto that
 * object. A member is named twice, by a C++ member pointer that the compiler checks and by a
 * string that is its registered name. The two may differ, as with state and "State", so renaming
 * the C++ member need not change the name that scripts use.
 */
#include "host/ui/types.h"

#include "engine/script/declare.h"
#include "host/ui/annular_slider.h"
#include "host/ui/display_helpers.h"
#include "host/ui/form_adapters.h"
#include "host/ui/gallery_ui.h"
#include "host/ui/infinite_image_strip.h"
#include "host/ui/j_button.h"
#include "host/ui/list_grid_table_view.h"
#include "host/ui/page_strip.h"
#include "host/ui/pelto_drag.h"
#include "host/ui/pelto_scroll_view.h"
#include "host/ui/pointer_click.h"
#include "host/ui/radar_map.h"
#include "host/ui/sliding_select.h"
#include "host/ui/super_scroll_view_controller.h"
#include "host/ui/timeline_item.h"
#include "host/ui/ui_layer.h"

namespace Corvane {

using Engine::Behaviour;
using Engine::Saved;
using Engine::Scripted;

namespace {

// Both flags together, for members that are saved and open to scripts as well. The choice is made
// per member: some entries below carry Saved alone, and others, such as OnClick, carry no flag.
constexpr auto Setting = Saved | Scripted;

/// Lua may call a pointer handler that does not need the event record without one: nil stands
/// for a record of nothing under no pointer.
template <class T, auto handler>
void WithoutEvent(T& self, Engine::Ref<Engine::PointerEvent> event) {
    (self.*handler)(event ? *event : *Engine::Make<Engine::PointerEvent>());
}

// Handlers that take a pointer event go through WithoutEvent, so that a script can call
// OnPointerDown with nil and the button still receives a record. OnMouseEnter, OnMouseExit and
// OnMouseUpAsButton take no event and are bound directly.
void DeclareButton(Engine::Declarations& types) {
    using B = QN::JButton;
    // Each pair ties a script name to the enumerator itself, so the numeric values are not
    // repeated here and follow the C++ enum if it changes.
    types
        .Enum<B::ButtonState>("QN.JButton.ButtonState",
                              {{"NORMAL", B::NORMAL}, {"PRESS", B::PRESS}, {"DISABLE", B::DISABLE}})
        .Open();
    // LOCK_UI_NUM and CURRENT_FRAME are static: there is one value for the class, so a script that
    // writes one changes it for all buttons at once. Assigning IsSelected runs SetIsSelected,
    // while Image and Lb have a getter and no setter. The callback fields, from OnClick on, carry
    // no flag, unlike the settings before them. Keep odd spellings such as
    // SeOnTouchUpActionLuaCallback and OnDraging, because a script finds a member by exactly this
    // string. PickUIObjAt is static too and needs no button to be called on.
    types.Class<B, Behaviour>("QN.JButton")
        .StaticField<&B::LOCK_UI_NUM>("LOCK_UI_NUM")
        .StaticField<&B::CURRENT_FRAME>("CURRENT_FRAME")
        .Field<&B::enableMouseClick>("enableMouseClick", Setting)
        .Field<&B::PressChangeImage>("PressChangeImage", Setting)
        .Field<&B::DisableSprite>("DisableSprite", Setting)
        .Field<&B::EnableSprite>("EnableSprite", Setting)
        .Field<&B::PressSprite>("PressSprite", Setting)
        .Field<&B::SelectedSprite>("SelectedSprite", Setting)
        .Field<&B::PressChangeAlpha>("PressChangeAlpha", Setting)
        .Field<&B::PressChangeColor>("PressChangeColor", Setting)
        .Field<&B::DoColor>("DoColor", Setting)
        .Field<&B::TextChangeColor>("TextChangeColor", Setting)
        .Field<&B::TextToWhite>("TextToWhite", Setting)
        .Field<&B::TextToBlack>("TextToBlack", Setting)
        .Field<&B::DoScale>("DoScale", Setting)
        .Field<&B::DisableMaterial>("DisableMaterial", Setting)
        .Field<&B::EnableMaterial>("EnableMaterial", Setting)
        .Field<&B::ChangeMaterial>("ChangeMaterial", Setting)
        .Field<&B::ScaleDur>("ScaleDur", Setting)
        .Field<&B::IgnoreLock>("IgnoreLock", Setting)
        .Field<&B::ClickThreshold>("ClickThreshold", Setting)
        .Field<&B::LongPressThreshold>("LongPressThreshold", Setting)
        .Field<&B::PressThreshold>("PressThreshold", Setting)
        .Field<&B::ImageAlphaThreshold>("ImageAlphaThreshold", Setting)
        .Field<&B::offset>("offset", Setting)
        .Field<&B::seEffect>("seEffect", Setting)
        .Field<&B::OnClick>("OnClick")
        .Field<&B::OnDragStart>("OnDragStart")
        .Field<&B::OnDraging>("OnDraging")
        .Field<&B::OnDragEnd>("OnDragEnd")
        .Field<&B::OnPressDown>("OnPressDown")
        .Field<&B::OnLongPressDown>("OnLongPressDown")
        .Field<&B::OnLongPressUp>("OnLongPressUp")
        .Field<&B::OnTouchDownAction>("OnTouchDownAction")
        .Field<&B::OnTouchUpAction>("OnTouchUpAction")
        .Field<&B::OnMouseEnterAction>("OnMouseEnterAction")
        .Field<&B::OnMouseExitAction>("OnMouseExitAction")
        .Field<&B::AddtionAction>("AddtionAction")
        .Field<&B::ReplaceClickAction>("ReplaceClickAction")
        .Field<&B::FilterId>("FilterId")
        .Field<&B::state>("State")
        .Field<&B::pressing>("Pressing")
        .Property<&B::IsSelected, &B::SetIsSelected>("IsSelected")
        .Property<&B::Image>("Image")
        .Property<&B::Lb>("Lb")
        .Method<&B::SetOnClickLuaCallback>("SetOnClickLuaCallback(f)")
        .Method<&B::SetOnDragStartLuaCallback>("SetOnDragStartLuaCallback(f)")
        .Method<&B::SetOnDragingLuaCallback>("SetOnDragingLuaCallback(f)")
        .Method<&B::SetOnDragEndLuaCallback>("SetOnDragEndLuaCallback(f)")
        .Method<&B::SetOnPressDownLuaCallback>("SetOnPressDownLuaCallback(f)")
        .Method<&B::SetOnLongPressDownLuaCallback>("SetOnLongPressDownLuaCallback(f)")
        .Method<&B::SetOnLongPressUpCallback>("SetOnLongPressUpCallback(f)")
        .Method<&B::SetOnTouchDownActionLuaCallback>("SetOnTouchDownActionLuaCallback(f)")
        .Method<&B::SeOnTouchUpActionLuaCallback>("SeOnTouchUpActionLuaCallback(f)")
        .Method<&B::SetOnMouseEnterLuaCallback>("SetOnMouseEnterLuaCallback(f)")
        .Method<&B::SetOnMouseExitLuaCallback>("SetOnMouseExitLuaCallback(f)")
        .Method<&B::SetTutoCallback>("SetTutoCallback(f)")
        .Method<&B::SetAfterClickCall>("SetAfterClickCall(f)")
        .Method<&B::ReplaceActionWithLuaFunc>("ReplaceActionWithLuaFunc(f, forever)")
        .Method<&B::InvokeOnclick>("InvokeOnclick")
        .Method<&B::InitImageInfo>("InitImageInfo")
        .Method<&B::IsTutoEnable>("IsTutoEnable")
        .Method<&B::TutoDisable>("TutoDisable")
        .Method<&B::TutoEnable>("TutoEnable")
        .Method<&WithoutEvent<B, &B::OnPointerDown>>("OnPointerDown(e)")
        .Method<&WithoutEvent<B, &B::OnPointerUp>>("OnPointerUp(e)")
        .Method<&WithoutEvent<B, &B::OnBeginDrag>>("OnBeginDrag(e)")
        .Method<&WithoutEvent<B, &B::OnDrag>>("OnDrag(e)")
        .Method<&WithoutEvent<B, &B::OnEndDrag>>("OnEndDrag(e)")
        .Method<&WithoutEvent<B, &B::OnPointerEnter>>("OnPointerEnter(e)")
        .Method<&WithoutEvent<B, &B::OnPointerExit>>("OnPointerExit(e)")
        .Method<&B::OnMouseEnter>("OnMouseEnter")
        .Method<&B::OnMouseExit>("OnMouseExit")
        .Method<&B::OnMouseUpAsButton>("OnMouseUpAsButton")
        .Static<&B::PickUIObjAt>("PickUIObjAt(p)");
}

// Covers the components that pass clicks and drags on to Lua functions. The block around each
// class limits its one-letter alias, so that D can mean PeltoDrag in one block and PeltoUIDrag in
// the next.
void DeclareAdapters(Engine::Declarations& types) {
    using namespace Scripts::Utility;
    {
        using P = PointerClick;
        // The registered name spells out the full path with dots. OnPointerClick accepts nil
        // through WithoutEvent; the two mouse methods take no argument.
        types.Class<P, Behaviour>("Corvane.Scripts.Utility.PointerClick")
            .Method<&P::SetOnClickLuaCallback>("SetOnClickLuaCallback(f)")
            .Method<&P::SetTutoCallback>("SetTutoCallback(f)")
            .Method<&P::ReplaceActionWithLuaFunc>("ReplaceActionWithLuaFunc(f, forever)")
            .Method<&WithoutEvent<P, &P::OnPointerClick>>("OnPointerClick(e)")
            .Method<&P::OnMouseDown>("OnMouseDown")
            .Method<&P::OnMouseUpAsButton>("OnMouseUpAsButton");
    }
    // Marked Hidden, as GridList is further down. Its one field is Saved but not Scripted, and no
    // method is listed.
    types.Class<PeltoButtonClickSe, Behaviour>("Corvane.Scripts.Utility.PeltoButtonClickSe")
        .Hidden()
        .Field<&PeltoButtonClickSe::se>("se", Saved);
    {
        using D = PeltoDrag;
        // The camera can be set in two ways, as a field that is also saved or through SetCamera.
        // All four handlers accept nil in place of the event.
        types.Class<D, Behaviour>("Corvane.Scripts.Utility.PeltoDrag")
            .Field<&D::camera>("camera", Setting)
            .Method<&D::SetCamera>("SetCamera(camera)")
            .Method<&D::SetBeginLuaCallBack>("SetBeginLuaCallBack(f)")
            .Method<&D::SetInLuaCallBack>("SetInLuaCallBack(f)")
            .Method<&D::SetEndLuaCallBack>("SetEndLuaCallBack(f)")
            .Method<&D::SetPointerClickBack>("SetPointerClickBack(f)")
            .Method<&WithoutEvent<D, &D::OnBeginDrag>>("OnBeginDrag(e)")
            .Method<&WithoutEvent<D, &D::OnDrag>>("OnDrag(e)")
            .Method<&WithoutEvent<D, &D::OnEndDrag>>("OnEndDrag(e)")
            .Method<&WithoutEvent<D, &D::OnPointerClick>>("OnPointerClick(e)");
    }
    {
        using D = PeltoUIDrag;
        // Has the begin, in, end and click callbacks of PeltoDrag under the same names, and adds a
        // pair for pointer down and up. It has no camera entry, and no saved field at all.
        types.Class<D, Behaviour>("Corvane.Scripts.Utility.PeltoUIDrag")
            .Method<&D::SetPointerClickBack>("SetPointerClickBack(f)")
            .Method<&D::SetPointerDownLuaCallBack>("SetPointerDownLuaCallBack(f)")
            .Method<&D::SetPointerUpLuaCallBack>("SetPointerUpLuaCallBack(f)")
            .Method<&D::SetBeginLuaCallBack>("SetBeginLuaCallBack(f)")
            .Method<&D::SetInLuaCallBack>("SetInLuaCallBack(f)")
            .Method<&D::SetEndLuaCallBack>("SetEndLuaCallBack(f)")
            .Method<&WithoutEvent<D, &D::OnPointerDown>>("OnPointerDown(e)")
            .Method<&WithoutEvent<D, &D::OnPointerUp>>("OnPointerUp(e)")
            .Method<&WithoutEvent<D, &D::OnPointerClick>>("OnPointerClick(e)")
            .Method<&WithoutEvent<D, &D::OnBeginDrag>>("OnBeginDrag(e)")
            .Method<&WithoutEvent<D, &D::OnDrag>>("OnDrag(e)")
            .Method<&WithoutEvent<D, &D::OnEndDrag>>("OnEndDrag(e)");
    }
}

// These classes extend engine controls, so the second template argument names the control and not
// Behaviour. Only what the subclass adds or handles itself is listed. Their pointer handlers are
// bound without WithoutEvent, so nil is not turned into an empty record for them.
void DeclareFormAdapters(Engine::Declarations& types) {
    using namespace Scripts::Utility;
    {
        using R = PeltoScrollRect;
        // The words in brackets name the arguments in the order in which a script passes them:
        // SetGridLayerGroup takes type, value, vecX and vecY. A changed C++ signature needs its
        // string changed along with it.
        types.Class<R, Engine::ScrollRect>("Corvane.Scripts.Utility.PeltoScrollRect")
            .Method<&R::SetLuaCallBack>("SetLuaCallBack(f)")
            .Method<&R::SetBeginLuaCallBack>("SetBeginLuaCallBack(f)")
            .Method<&R::SetInLuaCallBack>("SetInLuaCallBack(f)")
            .Method<&R::SetEndLuaCallBack>("SetEndLuaCallBack(f)")
            .Method<&R::SetMovementType>("SetMovementType(type)")
            .Method<&R::SetScrollBar>("SetScrollBar(hor, bar)")
            .Method<&R::SetLayerGroup>("SetLayerGroup(type, value)")
            .Method<&R::SetGridLayerGroup>("SetGridLayerGroup(type, value, vecX, vecY)")
            .Method<&R::OnBeginDrag>("OnBeginDrag(e)")
            .Method<&R::OnDrag>("OnDrag(e)")
            .Method<&R::OnEndDrag>("OnEndDrag(e)")
            .Method<&R::OnPointerClick>("OnPointerClick(e)");
    }
    // Adds an option setter, a Lua callback and its own click handler to the engine's dropdown.
    types.Class<PeltoDropDown, Engine::Dropdown>("Corvane.Scripts.Utility.PeltoDropDown")
        .Method<&PeltoDropDown::SetOption>("SetOption(text)")
        .Method<&PeltoDropDown::SetLuaCallBack>("SetLuaCallBack(f)")
        .Method<&PeltoDropDown::OnPointerClick>("OnPointerClick(e)");
    {
        using F = PeltoInputField;
        // Registered without the Corvane.Scripts.Utility prefix that the scroll rect and the
        // dropdown carry, as are PeltoSlider and PeltoToggle. The string alone decides the
        // registered name; the C++ namespace does not add to it.
        types.Class<F, Engine::InputField>("PeltoInputField")
            .Method<&F::SetLuaCallBack>("SetLuaCallBack(f)")
            .Method<&F::SetLuaCallBackOnEnd>("SetLuaCallBackOnEnd(f)")
            .Method<&F::SetLuaCallBackOnSelect>("SetLuaCallBackOnSelect(f)")
            .Method<&F::SetLuaCallBackOnDeselect>("SetLuaCallBackOnDeselect(f)");
    }
    // A single callback setter is all that it lists beyond the engine's slider.
    types.Class<PeltoSlider, Engine::Slider>("PeltoSlider")
        .Method<&PeltoSlider::SetLuaCallBack>("SetLuaCallBack(f)");
    {
        using T = PeltoToggle;
        // The colours, targets and sound fields are Saved without Scripted, so they differ from
        // the button's settings, which carry both flags. SlidingSelect fetches this component from
        // the child that its choose field names, and switches it on when the item comes near the
        // marker.
        types.Class<T, Engine::Toggle>("PeltoToggle")
            .Field<&T::targetText>("targetText", Saved)
            .Field<&T::targetSprite>("targetSprite", Saved)
            .Field<&T::textUnSelectColor>("textUnSelectColor", Saved)
            .Field<&T::textSelectedColor>("textSelectedColor", Saved)
            .Field<&T::imageUnSelectColor>("imageUnSelectColor", Saved)
            .Field<&T::imageSelectColor>("imageSelectColor", Saved)
            .Field<&T::trueSeEffect>("trueSeEffect", Saved)
            .Field<&T::falseSeEffect>("falseSeEffect", Saved)
            .Method<&T::SetLuaCallBack>("SetLuaCallBack(f)")
            .Method<&T::SetTutoCallback>("SetTutoCallback(f)")
            .Method<&T::ReplaceActionWithLuaFunc>("ReplaceActionWithLuaFunc(f, forever)")
            .Method<&T::OnPointerClick>("OnPointerClick(e)");
    }
}

// GridList holds the shared settings and methods, the two concrete lists build on it, and
// SuperScrollViewController drives whichever of them sits on its object.
void DeclareLists(Engine::Declarations& types) {
    using G = GridList;
    // The controller calls these methods in a fixed order: InitData with the template first, then
    // InitList with the count and the update function, and later Refresh for a new count. A script
    // that drives a list directly should keep to that order.
    types.Class<G, Behaviour>("GridList")
        .Hidden()
        .Field<&G::itemWidth>("itemWidth", Setting)
        .Field<&G::itemHeight>("itemHeight", Setting)
        .Field<&G::columnCount>("columnCount", Setting)
        .Field<&G::rowCount>("rowCount", Setting)
        .Field<&G::offsetX>("offsetX", Setting)
        .Field<&G::offsetY>("offsetY", Setting)
        .Field<&G::paddingX>("paddingX", Setting)
        .Field<&G::paddingY>("paddingY", Setting)
        .Field<&G::bottom>("bottom", Setting)
        .Method<&G::Init>("Init(width, height, column, row, item)")
        .Method<&G::InitData>("InitData(item)")
        .Method<&G::SetOffset>("SetOffset(x, y)")
        .Method<&G::InitList>("InitList(count, updateItem)")
        .Method<&G::Refresh>("Refresh(count, updateItem)");
    // Neither concrete list adds a member of its own here; what they offer is declared on
    // GridList, which both name as their base. A setting meant for both belongs there.
    types.Class<UIVertical, G>("UIVertical");
    types.Class<UIHorizontal, G>("UIHorizontal");
    using S = SuperScrollViewController;
    // mList and mList2 carry no flag because they are filled at run time: NewScroll and
    // ContinueScroll assign each one when the matching list is found on the object.
    // SetRefeshDelegate swaps the refresher without touching the lists, and the next item update
    // already uses the new one.
    types.Class<S, Behaviour>("SuperScrollViewController")
        .Field<&S::mList>("mList")
        .Field<&S::mList2>("mList2")
        .Method<&S::NewScroll>("NewScroll(item, count, f)")
        .Method<&S::ContinueScroll>("ContinueScroll(count)")
        .Method<&S::SetRefeshDelegate>("SetRefeshDelegate(f)");
}

void DeclareWidgets(Engine::Declarations& types) {
    using R = RadarMap;
    // Each quantity appears twice. The m_ fields are the saved form, and the properties of the
    // same name without m_ carry no flag and go through a getter and a setter. A script that
    // assigns Radius therefore runs SetRadius instead of writing m_Radius directly.
    types.Class<R, Engine::Graphic>("RadarMap")
        .Field<&R::m_SideCount>("m_SideCount", Saved)
        .Field<&R::m_Split>("m_Split", Saved)
        .Field<&R::m_Radius>("m_Radius", Saved)
        .Field<&R::m_LineColor>("m_LineColor", Saved)
        .Field<&R::m_Width>("m_Width", Saved)
        .Field<&R::m_MinValue>("m_MinValue", Saved)
        .Field<&R::m_MaxValue>("m_MaxValue", Saved)
        .Property<&R::SideCount, &R::SetSideCount>("SideCount")
        .Property<&R::Split, &R::SetSplit>("Split")
        .Property<&R::Radius, &R::SetRadius>("Radius")
        .Property<&R::LineColor, &R::SetLineColor>("LineColor")
        .Property<&R::Width, &R::SetWidth>("Width")
        .Method("SetData(values, useAnmi)",
                [](R& self, std::vector<float> values, std::optional<bool> useAnmi) {
                    // A member pointer carries no default arguments, so the lambda supplies one: a
                    // call that leaves useAnmi out counts as false. The vector arrives by value
                    // and is moved on, which spares a second copy.
                    self.SetData(std::move(values), useAnmi.value_or(false));
                });
}

// Unlike the radar map, this slider has no raw fields for its settings: the properties themselves
// carry the flags, so a write goes through the setter.
void DeclareRingSlider(Engine::Declarations& types) {
    using A = AnnularSlider;
    // The script names equal the enumerator names, and the order of the pairs does not set any
    // value, since each pair gives its enumerator.
    types.Enum<A::FillOrigin>(
        "AnnularSlider.FillOrigin",
        {{"Bottom", A::Bottom}, {"Right", A::Right}, {"Top", A::Top}, {"Left", A::Left}});
    // NormalizedValue is the one property without a flag; Value, with both flags, is the one to
    // save. The four event fields start with a small letter in C++ and a capital in scripts, as in
    // onValueChanged and OnValueChanged. The pointer handlers are bound directly, so they get no
    // empty record for nil.
    types.Class<A, Engine::Selectable>("AnnularSlider")
        .Property<&A::FillImage, &A::SetFillImage>("FillImage", Setting)
        .Property<&A::GetFillOrigin, &A::SetFillOrigin>("FillOrigin", Setting)
        .Property<&A::Clockwise, &A::SetClockwise>("Clockwise", Setting)
        .Property<&A::WholeNumbers, &A::SetWholeNumbers>("WholeNumbers", Setting)
        .Property<&A::MinValue, &A::SetMinValue>("MinValue", Setting)
        .Property<&A::MaxValue, &A::SetMaxValue>("MaxValue", Setting)
        .Property<&A::MaxAngle, &A::SetMaxAngle>("MaxAngle", Setting)
        .Property<&A::Value, &A::SetValue>("Value", Setting)
        .Property<&A::HandleRect, &A::SetHandleRect>("HandleRect", Setting)
        .Property<&A::Radius, &A::SetRadius>("Radius", Setting)
        .Property<&A::TowardCenter, &A::SetTowardCenter>("TowardCenter", Setting)
        .Property<&A::NormalizedValue, &A::SetNormalizedValue>("NormalizedValue")
        .Field<&A::onValueChanged>("OnValueChanged", Setting)
        .Field<&A::onBeginDragged>("OnBeginDragged", Setting)
        .Field<&A::onDragging>("OnDragging", Setting)
        .Field<&A::onEndDragged>("OnEndDragged", Setting)
        .Method<&A::OnPointerDown>("OnPointerDown(e)")
        .Method<&A::OnDrag>("OnDrag(e)")
        .Method<&A::OnPointerUp>("OnPointerUp(e)")
        .Method<&A::Rebuild>("Rebuild")
        .Method<&A::LayoutComplete>("LayoutComplete")
        .Method<&A::GraphicUpdateComplete>("GraphicUpdateComplete");
}

void DeclareSnappingView(Engine::Declarations& types) {
    using V = PeltoScrollView;
    // ChooseId carries no flag, in contrast to the settings above it. ToAppointNode also exists on
    // AutoAdsorptionScrollView, but there it takes the node alone, so the two calls are not
    // interchangeable.
    types.Class<V, Engine::ScrollRect>("PeltoScrollView")
        .Field<&V::center>("center", Setting)
        .Field<&V::nodeSize>("nodeSize", Setting)
        .Field<&V::maxScale>("maxScale", Setting)
        .Field<&V::minScale>("minScale", Setting)
        .Field<&V::moveSpeed>("moveSpeed", Setting)
        .Field<&V::gapCenter>("gapCenter", Setting)
        .Field<&V::adaptive>("adaptive", Setting)
        .Field<&V::seEffect>("seEffect", Setting)
        .Field<&V::ChooseId>("ChooseId")
        .Method("ToAppointNode(appointNode, isNotMove)",
                [](V& self, int node, std::optional<bool> isNotMove) {
                    // With isNotMove left out, ToAppointNode(2) reaches the view as
                    // ToAppointNode(2, false).
                    self.ToAppointNode(node, isNotMove.value_or(false));
                })
        .Method<&V::SetLuaCallBack>("SetLuaCallBack(f)")
        .Method<&V::SetEndCallBack>("SetEndCallBack(f)")
        .Method<&V::OnBeginDrag>("OnBeginDrag(e)")
        .Method<&V::OnDrag>("OnDrag(e)")
        .Method<&V::OnEndDrag>("OnEndDrag(e)");
}

void DeclareCarousel(Engine::Declarations& types) {
    using G = GalleryUI;
    // The enum is nested in the class, and its registered name shows this with a dot, as with the
    // other nested enums here.
    types.Enum<G::NextCardDirection>("GalleryUI.NextCardDirection",
                                     {{"Left", G::Left}, {"Right", G::Right}});
    // All fields carry both flags. The capitals in names such as SCALE_MIN and OFFSET_Y do not
    // mark constants: they are ordinary members, one value per gallery, that a script can set. The
    // moveLeft and moveRight methods begin with a small letter in scripts too.
    types.Class<G, Behaviour>("GalleryUI")
        .Field<&G::scrollRect>("scrollRect", Setting)
        .Field<&G::contentRect>("contentRect", Setting)
        .Field<&G::ItemRender>("ItemRender", Setting)
        .Field<&G::SCALE_MIN>("SCALE_MIN", Setting)
        .Field<&G::OFFSET_Y>("OFFSET_Y", Setting)
        .Field<&G::AUTO_SLIDE_SPEED_RADIO>("AUTO_SLIDE_SPEED_RADIO", Setting)
        .Field<&G::DEFAULT_CENTER_INDEX>("DEFAULT_CENTER_INDEX", Setting)
        .Field<&G::NEXT_CARD_DIR>("NEXT_CARD_DIR", Setting)
        .Field<&G::sideCount>("sideCount", Setting)
        .Field<&G::isLoop>("isLoop", Setting)
        .Field<&G::isAutoScroll>("isAutoScroll", Setting)
        .Field<&G::autoScrollDelay>("autoScrollDelay", Setting)
        .Method<&G::ClearScrollView>("ClearScrollView")
        .Method<&G::RefreshScrollView>("RefreshScrollView")
        .Method<&G::moveLeft>("moveLeft")
        .Method<&G::moveRight>("moveRight")
        .Method<&G::JumpIndex>("JumpIndex(index)")
        .Method<&G::OnBeginDrag>("OnBeginDrag(e)")
        .Method<&G::OnDrag>("OnDrag(e)")
        .Method<&G::OnEndDrag>("OnEndDrag(e)");
}

// Three strips with different reach: the paging one offers fields and methods, while the other two
// list fields only and do their work from their own engine callbacks.
void DeclareStrips(Engine::Declarations& types) {
    using A = AutoAdsorptionScrollView;
    // The strip holds one callback at a time, so a second SubscribeCallback replaces the first.
    // UnsubscribeCallback is there for scripts, and OnDestroy calls it as well. Pages count from
    // 0, so the first page is ToAppointNode(0). IsArrive is public in C++ but is not declared
    // here.
    types.Class<A, Behaviour>("AutoAdsorptionScrollView")
        .Field<&A::content>("content", Setting)
        .Field<&A::speed>("speed", Setting)
        .Method<&A::OnBeginDrag>("OnBeginDrag(e)")
        .Method<&A::OnDrag>("OnDrag(e)")
        .Method<&A::OnEndDrag>("OnEndDrag(e)")
        .Method<&A::GetCurNodeCount>("GetCurNodeCount")
        .Method<&A::GetMaxNodeCount>("GetMaxNodeCount")
        .Method<&A::SubscribeCallback>("SubscribeCallback(callback)")
        .Method<&A::ToAppointNode>("ToAppointNode(appointNode)")
        .Method<&A::UnsubscribeCallback>("UnsubscribeCallback");
    using L = LeftAndRightInfiniteImageSroll;
    // Only the saved settings are listed. ShowText, ImageSizeIndex and ShowImageList are public in
    // C++ yet have no entry, so a change to them does not affect this declaration. The spelling
    // imgeSize is the registered name and has to match what was saved under it.
    types.Class<L, Behaviour>("LeftAndRightInfiniteImageSroll")
        .Field<&L::content>("content", Saved)
        .Field<&L::scrollRect>("scrollRect", Saved)
        .Field<&L::imgeSize>("imgeSize", Saved)
        .Field<&L::leftLimitXOffset>("leftLimitXOffset", Saved)
        .Field<&L::imageMoveDuration>("imageMoveDuration", Saved)
        .Field<&L::imageMaxSize>("imageMaxSize", Saved)
        .Field<&L::imageMinSize>("imageMinSize", Saved)
        .Field<&L::ImageShowIndexText>("ImageShowIndexText", Saved)
        .Field<&L::count>("count", Saved);
    using S = SlidingSelect;
    // FreshItem reads distance, speed, amount and orginalAmount on each scroll change, so a new
    // value shows at the next one. The names choose and mask are read only when the lists are
    // built, 0.3 s after enabling, so changing them later has no effect until the strip is enabled
    // again.
    types.Class<S, Behaviour>("SlidingSelect")
        .Field<&S::rect>("rect", Saved)
        .Field<&S::center>("center", Saved)
        .Field<&S::distance>("distance", Saved)
        .Field<&S::speed>("speed", Saved)
        .Field<&S::amount>("amount", Saved)
        .Field<&S::orginalAmount>("orginalAmount", Saved)
        .Field<&S::choose>("choose", Saved)
        .Field<&S::mask>("mask", Saved);
}

void DeclareTableView(Engine::Declarations& types) {
    // The cell adds no members, but it is declared as a type of its own on top of the engine's
    // cell.
    types.Class<ListGridCell, Engine::TableViewCell>("ListGridCell");
    using T = ListGridTableView;
    // The methods form two groups. The setters ending in Delegate take one Lua function each, and
    // SetAlign takes a value; the methods whose first argument is tableView are questions and
    // notices about a table, most with the index of a cell. Keep SetHeighttLuaDelegate and
    // SetOnDisapareLuaDelegate as spelled, since scripts use these names. The alignment field is
    // Saved only, so SetAlign is the entry meant for a change from a script, while lifeCycle
    // carries both flags.
    types.Class<T, Engine::TableView>("ListGridTableView")
        .Field<&T::alignment>("alignment", Saved)
        .Field<&T::lifeCycle>("lifeCycle", Setting)
        .Method<&T::SetAlign>("SetAlign(align)")
        .Method<&T::SetNewObjectLuaDelegate>("SetNewObjectLuaDelegate(f)")
        .Method<&T::SetUpdateObjectLuaDelegate>("SetUpdateObjectLuaDelegate(f)")
        .Method<&T::SetHeighttLuaDelegate>("SetHeighttLuaDelegate(f)")
        .Method<&T::SetCountLuaDelegate>("SetCountLuaDelegate(f)")
        .Method<&T::SetNumberOfColumnPerRowDelegate>("SetNumberOfColumnPerRowDelegate(f)")
        .Method<&T::SetOnDisapareLuaDelegate>("SetOnDisapareLuaDelegate(f)")
        .Method<&T::SetOnScrolledToBottomLuaDelegate>("SetOnScrolledToBottomLuaDelegate(f)")
        .Method<&T::DestroyCachedReusableCells>("DestroyCachedReusableCells")
        .Method<&T::NumberOfColumnPerRow>("NumberOfColumnPerRow(tableView, row)")
        .Method<&T::AlignmentOfCellsAtLastRow>("AlignmentOfCellsAtLastRow(tableView)")
        .Method<&T::CellAtIndexInTableView>("CellAtIndexInTableView(tableView, index)")
        .Method<&T::NumberOfCellsInTableView>("NumberOfCellsInTableView(tableView)")
        .Method<&T::LengthForCellInTableView>("LengthForCellInTableView(tableView, index)")
        .Method<&T::CellAtIndexInTableViewWillAppear>(
            "CellAtIndexInTableViewWillAppear(tableView, index)")
        .Method<&T::CellAtIndexInTableViewDidDisappear>(
            "CellAtIndexInTableViewDidDisappear(tableView, index)")
        .Method<&T::TableViewDragCellMovable>("TableViewDragCellMovable(tableView, index)")
        .Method<&T::TableViewOnBeginDrag>("TableViewOnBeginDrag(tableView, index)")
        .Method<&T::TableViewOnDrag>("TableViewOnDrag(tableView, index)")
        .Method<&T::TableViewOnEndDrag>("TableViewOnEndDrag(tableView, index)")
        .Method<&T::TableViewCameraForInteractive>("TableViewCameraForInteractive(tableView)")
        .Method<&T::TableViewOnPointerDownCellAt>("TableViewOnPointerDownCellAt(tableView, index)")
        .Method<&T::TableViewOnPointerClickCellAt>(
            "TableViewOnPointerClickCellAt(tableView, index)")
        .Method<&T::TableViewOnPointerUpCellAt>("TableViewOnPointerUpCellAt(tableView, index)")
        .Method<&T::OnBeginDrag>("OnBeginDrag(e)")
        .Method<&T::OnEndDrag>("OnEndDrag(e)");
}

// Gathers components that need only a few entries each: the layer, a delayed display, two text
// helpers, a way point and the timeline player.
void DeclareSmallWidgets(Engine::Declarations& types) {
    using L = UILayer;
    // The Chinese names mean full-screen UI, pop-up and own camera with a canvas. They are
    // registered names and not display text, so translating them would change what a lookup by
    // name finds.
    types.Enum<L::UIType>(
        "UILayer.UIType",
        {{"全屏UI", L::FullScreen}, {"弹窗", L::PopUp}, {"自带摄像机_Canvas", L::OwnCamera}});
    // The two manager functions are static, so all layers share them and setting one replaces it
    // for the whole program. The remaining fields belong to the single layer and carry both flags.
    types.Class<L, Behaviour>("UILayer")
        .StaticField<&L::uiLuaStartManagerFunction>("uiLuaStartManagerFunction")
        .StaticField<&L::uiEndStartManagerFunction>("uiEndStartManagerFunction")
        .Field<&L::uiType>("uiType", Setting)
        .Field<&L::myCamera>("myCamera", Setting)
        .Field<&L::uiParent>("uiParent", Setting)
        .Field<&L::blurBG>("blurBG", Setting)
        .Field<&L::isRoot>("isRoot", Setting)
        .Field<&L::blurBGImg>("blurBGImg", Setting)
        .Method<&L::EnmuToInt>("EnmuToInt")
        .Method<&L::DestroyMe>("DestroyMe", Engine::ByName);
    // Has no methods and no Scripted field: its three values are saved with the object, and the
    // component does the rest itself.
    types.Class<DelayDisplay, Behaviour>("DelayDisplay")
        .Field<&DelayDisplay::delayTime>("delayTime", Saved)
        .Field<&DelayDisplay::tarGo>("tarGo", Saved)
        .Field<&DelayDisplay::duration>("duration", Saved);
    // ResetText passes Engine::ByName as an extra argument, as UILayer.DestroyMe does; no other
    // method here has it, so keep it when editing these lines.
    types.Class<PreferredText, Behaviour>("PreferredText")
        .Field<&PreferredText::freeText>("freeText", Saved)
        .Method<&PreferredText::ResetText>("ResetText(text)", Engine::ByName);
    // The click handler goes through WithoutEvent, so a script may trigger it with nil.
    types.Class<LinkOpener, Behaviour>("LinkOpener")
        .Field<&LinkOpener::camera>("camera", Setting)
        .Method<&WithoutEvent<LinkOpener, &LinkOpener::OnPointerClick>>("OnPointerClick(e)");
    types.Class<WayPoint, Behaviour>("WayPoint")
        .Field<&WayPoint::tr_connected>("tr_connected", Setting);
    // The method throws when the object has no timeline director, so a script should call it only
    // on objects that have one. A negative speed plays backwards.
    types.Class<TimelineItem, Behaviour>("TimelineItem")
        .Method<&TimelineItem::SetTimeLineSpeed>("SetTimeLineSpeed(speed)");
}

}  // namespace

// The group functions are local to this source file, so a new group takes effect only once it is
// called here. No class names a base that is declared in another group; the one base declared
// here, GridList, comes before its two lists within DeclareLists.
void DeclareUiTypes(Engine::Declarations& types) {
    DeclareButton(types);
    DeclareAdapters(types);
    DeclareFormAdapters(types);
    DeclareLists(types);
    DeclareWidgets(types);
    DeclareRingSlider(types);
    DeclareSnappingView(types);
    DeclareCarousel(types);
    DeclareStrips(types);
    DeclareTableView(types);
    DeclareSmallWidgets(types);
}

}  // namespace Corvane
