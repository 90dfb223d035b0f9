#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/device/web_view.h"
#include "engine/scene/log_messages.h"
#include "engine/skeleton/skeleton.h"
#include "engine/toolkit/gestures.h"
#include "engine/toolkit/input_field.h"

namespace Engine {
class Slider;
}  // namespace Engine

/// The members of `Util` that wrap a Lua function into a host callback, and the emoji filter.
/// Main thread only.
///
/// The kept adapters append their handle to `function_list`, which `DisposeFunctions` releases.
/// A guarded adapter logs a Lua error at error level and returns; the others pass it on.
namespace Corvane::Util {

using LuaFunction = Engine::LuaFunction;
using Validator = decltype(std::declval<Engine::InputField&>().onValidateInput);

/// Handles that the kept adapters were given, nil ones too.
inline std::vector<LuaFunction> function_list;
/// The emoji patterns, tried on UTF-16 code units; Lua may replace the list.
std::vector<std::string>& patten();
void SetPatten(std::vector<std::string> patterns);

Engine::Callback<void()> ToAction(LuaFunction luafunc);
Engine::Callback<void(float)> ToFloatAction(LuaFunction luafunc);
Engine::Callback<void(bool)> ToBoolAction(LuaFunction luafunc);
Engine::Callback<void(std::string, std::string, Engine::LogType)> ToLogCallback(
    LuaFunction luafunc);
/// Gesture handlers, kept, for the events of `Engine::Gestures`.
using GestureHandler = Engine::Callback<void(Engine::Gestures::Gesture)>;
/// Scripts know it under the names of the nine gesture events: `GestorDragStartCallback`,
/// `GestorPinchOutCallback` and the others.
GestureHandler ToGestureHandler(LuaFunction luafunc);

/// Kept and guarded.
Engine::Callback<void()> ToTweenCallback(LuaFunction luafunc);
/// Kept and guarded: for a track entry's start, interrupt, end, complete and dispose, and for its
/// timeline events.
Engine::Callback<void(Engine::Ref<Engine::TrackEntry>)> ToSpineEntryDelegate(LuaFunction luafunc);
Engine::Callback<void(Engine::Ref<Engine::TrackEntry>, Engine::SkeletonEvent)> ToSpineEventDelegate(
    LuaFunction luafunc);
Engine::Callback<void(float)> ToSliderEvent(LuaFunction luafunc);
/// Guarded, both; the close handler answers yes whatever Lua does.
Engine::Callback<void(Engine::Ref<Engine::WebView>, std::string)> ToOnPageStarted(
    LuaFunction luafunc);
Engine::Callback<bool(Engine::Ref<Engine::WebView>)> ToShouldCloseDelegate(LuaFunction luafunc);
/// Kept; nothing for nil.
Engine::Callback<void(float)> ToSliderChangeCallBack(LuaFunction luafunc);
/// Kept: Lua gives what to insert for the text so far, the index and the character.
Validator ToInputFieldValidateFunc(LuaFunction luafunc);

/// Adds a listener; those added before stay.
void RegisterSliderChangeFunc(Engine::Slider& slider, Engine::Callback<void(float)> func);
/// Makes `func` the field's one validator.
void RegisterInputFieldOnValidateInputFunc(Engine::InputField& input, Validator func);

/// Whether any pattern matches anywhere in the UTF-16 form of `addedChar`. Throws for a pattern
/// that does not compile.
bool FilterEmoji(const std::string& addedChar);
/// Makes the emoji filter the field's one validator: matching characters are dropped.
void RegisterInputFieldFilterEmoji(Engine::InputField& input);

/// Releases every kept handle and empties the list; adapters made before then fail when called.
void DisposeFunctions();

}  // namespace Corvane::Util
