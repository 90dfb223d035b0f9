/*
 * Makes the device code callable from scripts. `DeclareDeviceTypes` puts the web view into the
 * given `Declarations` as a class, and the application, settings, screen and input functions as
 * modules. Functions are bound directly where their signature fits; lambdas stand where a script
 * may leave out an argument, because a C++ default argument is not part of a function pointer.
 */
#include "engine/device/types.h"

#include "engine/device/input.h"
#include "engine/device/low_memory.h"
#include "engine/device/platform.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/device/web_view.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

// The binding takes a function, and `version` is a data member, so this wrapper gives it one; the
// next does the same for the path. Both read `Launch` when called, not when declared.
std::string Version() {
    return Launch::Current().version;
}

std::string PersistentDataPath() {
    return Launch::Current().persistentDataPath;
}

// Builds a new view at each call, so two results are separate objects.
Ref<EventView> LowMemoryView() {
    return Make<EventView>(nullptr, LowMemory());
}

}  // namespace

void DeclareDeviceTypes(Declarations& types) {
    // `WebView` is abstract, so "New" goes to the factory, which picks the class to make. `url`
    // and `isOpen` are bound to getters alone.
    types.Class<WebView>("Engine.WebView")
        .Static<&WebView::Create>("New")
        .Field<&WebView::onPageStarted>("onPageStarted")
        .Field<&WebView::onShouldClose>("onShouldClose")
        .Property<&WebView::Url>("url")
        .Property<&WebView::IsOpen>("isOpen")
        .Method<&WebView::Load>("Load(url)")
        .Method<&WebView::RequestClose>("RequestClose");
    types.Module("Engine.Application").StaticProperty<&LowMemoryView>("lowMemory");
    types.Module("Engine.Application")
        .StaticProperty<&Version>("version")
        .StaticProperty<&PersistentDataPath>("persistentDataPath");

    types.Module("Engine.Settings")
        .Static<&Settings::Has>("Has(key)")
        .Static<&Settings::Remove>("Remove(key)")
        .Static<&Settings::SetInt>("SetInt(key, value)")
        .Static<&Settings::SetString>("SetString(key, value)")
        .Static("GetInt(key, fallback)",
                [](const std::string& key, std::optional<int> fallback) {
                    // An omitted fallback arrives as an empty optional and becomes 0, the same
                    // default as in the C++ declaration.
                    return Settings::GetInt(key, fallback.value_or(0));
                })
        .Static("GetString(key, fallback)",
                [](const std::string& key, std::optional<std::string> fallback) {
                    return Settings::GetString(key, fallback.value_or(""));
                });

    types.Module("Engine.Screen")
        .StaticProperty<&Screen::Width>("width")
        .StaticProperty<&Screen::Height>("height");

    // For the mouse calls an omitted button means 0, the number that the window gives to the left
    // button and to fingers.
    types.Module("Engine.Input")
        .StaticProperty<&Input::PointerPosition>("mousePosition")
        .StaticProperty<&Input::TouchCount>("touchCount")
        .Static("GetMouseButton(button)",
                [](std::optional<int> button) { return Input::IsPointerHeld(button.value_or(0)); })
        .Static(
            "GetMouseButtonDown(button)",
            [](std::optional<int> button) { return Input::WasPointerPressed(button.value_or(0)); })
        .Static(
            "GetMouseButtonUp(button)",
            [](std::optional<int> button) { return Input::WasPointerReleased(button.value_or(0)); })
        .Static("GetKey(name)", [](const std::string& key) { return Input::IsKeyHeld(key); })
        .Static("GetKeyDown(name)",
                [](const std::string& key) { return Input::WasKeyPressed(key); });
}

}  // namespace Engine
