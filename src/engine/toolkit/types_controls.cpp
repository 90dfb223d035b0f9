/*
 * Describes the toolkit's interactive controls to a Declarations registry: which members each one
 * exposes, under which names and with which flags. One function runs a series of builder chains
 * and keeps no state of its own, so everything it does lands in the registry passed in. Selectable
 * is declared ahead of Button, Toggle, Slider, Scrollbar, Dropdown and InputField, which name it
 * as their base, and each enum stands before the class it is used with. Members are given as
 * template arguments, so removing one in C++ breaks the build here, while the quoted names are
 * plain strings that the compiler cannot check.
 */
#include "engine/toolkit/declare_setting.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/table_view.h"
#include "engine/toolkit/toggle.h"

namespace Engine {

// The quoted name is what gets registered, so it can differ from the C++ one and does not follow a
// C++ rename. Members listed without a flags argument take the builder's default instead of Saved
// | Scripted.
void DeclareToolkitControls(Declarations& types) {
    types.Record<ColorBlock>("Engine.ColorBlock")
        .Field<&ColorBlock::normal>("normal")
        .Field<&ColorBlock::highlighted>("highlighted")
        .Field<&ColorBlock::pressed>("pressed")
        .Field<&ColorBlock::selected>("selected")
        .Field<&ColorBlock::disabled>("disabled")
        .Field<&ColorBlock::colorMultiplier>("colorMultiplier");

    using S = Selectable;
    // The name and value pairs are written by hand. An enumerator added in C++ still compiles
    // without a pair here and is then simply not declared.
    types.Enum<S::Transition>(
        "Engine.Selectable.Transition",
        {{"None", S::Transition::None}, {"ColorTint", S::Transition::ColorTint}});
    // Two getters are in play: the property reads Interactable() and pairs it with
    // SetInteractable, while the method calls IsInteractable(). They are separate C++ functions,
    // so one must not be swapped for the other.
    types.Class<S, Behaviour>("Engine.Selectable")
        .Field<&S::transition>("transition", Saved | Scripted)
        .Field<&S::colors>("colors", Saved | Scripted)
        .Field<&S::targetGraphic>("targetGraphic", Saved | Scripted)
        .Property<&S::Interactable, &S::SetInteractable>("interactable", Saved | Scripted)
        .Method<&S::IsInteractable>("IsInteractable");

    types.Class<Button, S>("Engine.Button").Field<&Button::onClick>("onClick", Saved | Scripted);

    // The C++ member AnyOn is registered as AnyTogglesOn; callers that go through the registry
    // know only the second name.
    types.Class<ToggleGroup, Behaviour>("Engine.ToggleGroup")
        .Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff", Saved | Scripted)
        .Method<&ToggleGroup::AnyOn>("AnyTogglesOn");
    // SetIsOn takes a second argument with a default, and a member pointer cannot carry default
    // arguments, so lambdas make the calls. Writing isOn leaves the second argument at its
    // default; SetIsOnWithoutNotify passes false. Both end in the same C++ function, so a change
    // to SetIsOn reaches both.
    types.Class<Toggle, S>("Engine.Toggle")
        .Field<&Toggle::graphic>("graphic", Saved | Scripted)
        .Property<&Toggle::Group, &Toggle::SetGroup>("group", Saved | Scripted)
        .Property<&Toggle::IsOn, [](Toggle& self, bool on) { self.SetIsOn(on); }>("isOn",
                                                                                  Saved | Scripted)
        .Method("SetIsOnWithoutNotify(on)", [](Toggle& self, bool on) { self.SetIsOn(on, false); })
        .Field<&Toggle::onValueChanged>("onValueChanged", Saved | Scripted);

    // This enum belongs to the namespace and not to Slider, so its registered name has no class
    // part, unlike Engine.Selectable.Transition.
    types.Enum<SlideDirection>("Engine.SlideDirection",
                               {{"LeftToRight", SlideDirection::LeftToRight},
                                {"RightToLeft", SlideDirection::RightToLeft},
                                {"BottomToTop", SlideDirection::BottomToTop},
                                {"TopToBottom", SlideDirection::TopToBottom}});
    using L = Slider;
    // The value, its limits and the other settings carry Saved | Scripted, but normalizedValue
    // does not, although it too has a setter. Value follows the same pattern as Toggle's isOn: the
    // property calls SetValue with one argument, and SetValueWithoutNotify calls it with false as
    // the second.
    types.Class<L, S>("Engine.Slider")
        .Field<&L::fillRect>("fillRect", Saved | Scripted)
        .Field<&L::handleRect>("handleRect", Saved | Scripted)
        .Field<&L::direction>("direction", Saved | Scripted)
        .Field<&L::wholeNumbers>("wholeNumbers", Saved | Scripted)
        .Property<&L::MinValue, &L::SetMinValue>("minValue", Saved | Scripted)
        .Property<&L::MaxValue, &L::SetMaxValue>("maxValue", Saved | Scripted)
        .Property<&L::Value, [](L& self, float value) { self.SetValue(value); }>("value",
                                                                                 Saved | Scripted)
        .Property<&L::NormalizedValue, &L::SetNormalizedValue>("normalizedValue")
        .Method("SetValueWithoutNotify(value)", [](L& self, float v) { self.SetValue(v, false); })
        .Field<&L::onValueChanged>("onValueChanged", Saved | Scripted);

    using B = Scrollbar;
    // The setter lambda pins the property to the one-argument call of SetValue. Unlike Slider, no
    // variant that passes false is declared here.
    types.Class<B, S>("Engine.Scrollbar")
        .Field<&B::handleRect>("handleRect", Saved | Scripted)
        .Field<&B::direction>("direction", Saved | Scripted)
        .Field<&B::numberOfSteps>("numberOfSteps", Saved | Scripted)
        .Property<&B::Value, [](B& self, float value) { self.SetValue(value); }>("value",
                                                                                 Saved | Scripted)
        .Property<&B::Size, &B::SetSize>("size", Saved | Scripted)
        .Field<&B::onValueChanged>("onValueChanged", Saved | Scripted);

    using R = ScrollRect;
    // The C++ type is called Movement but is registered as MovementType, so a search for one name
    // does not find the other.
    types.Enum<R::Movement>("Engine.ScrollRect.MovementType",
                            {{"Unrestricted", R::Movement::Unrestricted},
                             {"Elastic", R::Movement::Elastic},
                             {"Clamped", R::Movement::Clamped}});
    // Settings that describe the view carry Saved | Scripted, while velocity and
    // normalizedPosition are left at the default flags. The two scrollbars are properties and not
    // fields, so assigning one runs its setter; turning them into plain fields would bypass that
    // code.
    types.Class<R, Behaviour>("Engine.ScrollRect")
        .Field<&R::content>("content", Saved | Scripted)
        .Field<&R::viewport>("viewport", Saved | Scripted)
        .Field<&R::horizontal>("horizontal", Saved | Scripted)
        .Field<&R::vertical>("vertical", Saved | Scripted)
        .Field<&R::movementType>("movementType", Saved | Scripted)
        .Field<&R::elasticity>("elasticity", Saved | Scripted)
        .Field<&R::inertia>("inertia", Saved | Scripted)
        .Field<&R::decelerationRate>("decelerationRate", Saved | Scripted)
        .Field<&R::scrollSensitivity>("scrollSensitivity", Saved | Scripted)
        .Field<&R::velocity>("velocity")
        .Property<&R::HorizontalScrollbar, &R::SetHorizontalScrollbar>("horizontalScrollbar",
                                                                       Saved | Scripted)
        .Property<&R::VerticalScrollbar, &R::SetVerticalScrollbar>("verticalScrollbar",
                                                                   Saved | Scripted)
        .Property<&R::NormalizedPosition,
                  [](R& self, Vector2 at) { self.SetNormalizedPosition(at); }>("normalizedPosition")
        .Method<&R::StopMovement>("StopMovement")
        .Field<&R::onValueChanged>("onValueChanged", Saved | Scripted);

    using D = Dropdown;
    // The member is listTemplate because template is a C++ keyword, yet the registered name is
    // template. Value is written through SetValue with the index alone, and RefreshShownValue is
    // exposed as a separate call.
    types.Class<D, S>("Engine.Dropdown")
        .Field<&D::options>("options", Saved | Scripted)
        .Field<&D::captionText>("captionText", Saved | Scripted)
        .Field<&D::listTemplate>("template", Saved | Scripted)
        .Property<&D::Value, [](D& self, int index) { self.SetValue(index); }>("value",
                                                                               Saved | Scripted)
        .Method<&D::RefreshShownValue>("RefreshShownValue")
        .Method<&D::Show>("Show")
        .Method<&D::Hide>("Hide")
        .Field<&D::onValueChanged>("onValueChanged", Saved | Scripted);

    using F = InputField;
    types.Enum<F::ContentType>("Engine.InputField.ContentType",
                               {{"Standard", F::ContentType::Standard},
                                {"IntegerNumber", F::ContentType::IntegerNumber},
                                {"DecimalNumber", F::ContentType::DecimalNumber},
                                {"Alphanumeric", F::ContentType::Alphanumeric},
                                {"Name", F::ContentType::Name},
                                {"EmailAddress", F::ContentType::EmailAddress}});
    // Text is written through SetText, whereas isFocused has a getter only and cannot be assigned
    // through this declaration. Of the callbacks, onValidateInput is the one without Saved |
    // Scripted; the other four have both flags.
    types.Class<F, S>("Engine.InputField")
        .Field<&F::contentType>("contentType", Saved | Scripted)
        .Field<&F::textComponent>("textComponent", Saved | Scripted)
        .Field<&F::placeholder>("placeholder", Saved | Scripted)
        .Field<&F::characterLimit>("characterLimit", Saved | Scripted)
        .Property<&F::GetText, &F::SetText>("text", Saved | Scripted)
        .Property<&F::IsFocused>("isFocused")
        .Field<&F::onValidateInput>("onValidateInput")
        .Field<&F::onValueChanged>("onValueChanged", Saved | Scripted)
        .Field<&F::onEndEdit>("onEndEdit", Saved | Scripted)
        .Field<&F::onSelect>("onSelect", Saved | Scripted)
        .Field<&F::onDeselect>("onDeselect", Saved | Scripted);

    using C = TableViewCell;
    types.Enum<C::LifeCycle>("Engine.TableViewCell.LifeCycle",
                             {{"RecycleWhenDisappear", C::LifeCycle::RecycleWhenDisappear},
                              {"RecycleWhenReload", C::LifeCycle::RecycleWhenReload},
                              {"DestroyWhenDisappear", C::LifeCycle::DestroyWhenDisappear}});
    // Index has no setter here, so a cell's index can be read through the registry but not
    // changed.
    types.Class<C, Behaviour>("Engine.TableViewCell").Property<&C::Index>("index");
    using V = TableView;
    // TableView derives from Behaviour, not from ScrollRect, so scrolling members are reached
    // through its scrollRect property. That property and cellCount are getters only, and
    // keepClickEvenIfBeginDrag is the single member with Saved | Scripted.
    types.Class<V, Behaviour>("Engine.TableView")
        .Field<&V::keepClickEvenIfBeginDrag>("keepClickEvenIfBeginDrag", Saved | Scripted)
        .Method<&V::ReloadData>("ReloadData")
        .Method<&V::CellAtIndex>("CellAtIndex(index)")
        .Method<&V::DestroyCachedReusableCells>("DestroyCachedReusableCells")
        .Property<&V::CellCount>("cellCount")
        .Property<&V::GetScrollRect>("scrollRect");
}

}  // namespace Engine
