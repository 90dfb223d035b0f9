#pragma once

#include "engine/base/function.h"
#include "engine/base/type.h"

namespace Corvane {

class SoundManager;
class NetworkManager;

/// How Lua reaches the managers and hands data to its callbacks. Main thread only.
namespace LuaHelper {

/// The declared type of that full name ("Corvane.SoundManager"), or none.
const Engine::Type* GetType(const std::string& classname);

/// The registered managers, or nothing.
Engine::Ref<Engine::Object> GetPanelManager();
Engine::Ref<Engine::Object> GetResManager();
Engine::Ref<Engine::Object> GetNetManager();
Engine::Ref<Engine::Object> GetSoundManager();

/// Calls `func`, if given, with the bytes; then logs their length.
void OnCallLuaFunc(const Engine::Bytes& data, const Engine::LuaFunction& func);
/// Logs the text and its length in characters; then calls `func`, if given, with it.
void OnJsonCallFunc(const std::string& data, const Engine::LuaFunction& func);

}  // namespace LuaHelper
}  // namespace Corvane
