#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/slider.h"
#include "host/luautil/util_adapters.h"

namespace Corvane::Util {
namespace {

LuaFunction Kept(LuaFunction luafunc) {
    function_list.push_back(luafunc);
    return luafunc;
}

/// A host callback around a kept handle, so that releasing the handle reaches every copy, also
/// those that went to Lua and back.
template <class Argument>
Engine::Callback<void(Argument)> Handler(LuaFunction luafunc) {
    return [luafunc = Kept(luafunc)](Argument argument) { luafunc.Call(argument); };
}

/// Logs a Lua error with its message alone.
template <class... Args>
void CallGuarded(const LuaFunction& luafunc, const Args&... arguments) {
    try {
        luafunc.Call(arguments...);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

/// Whether `pattern` matches anywhere in `text`, both taken as UTF-16 code units without UTF
/// checks, so that a lone surrogate is a character of its own.
bool Matches(const std::string& pattern, const std::u16string& text) {
    const std::u16string source = Engine::ToUtf16(pattern);
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(),
                                         PCRE2_UCP | PCRE2_ALT_BSUX, &code, &offset, nullptr);
    if (!compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(code, message, 256);
        std::u16string text16;
        for (const PCRE2_UCHAR* at = message; *at; ++at) text16.push_back(char16_t(*at));
        throw Engine::Error("the pattern \"{}\" is bad at {}: {}", pattern, offset,
                            Engine::ToUtf8(text16));
    }
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(compiled, nullptr);
    const int found = pcre2_match(compiled, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                  0, 0, match, nullptr);
    pcre2_match_data_free(match);
    pcre2_code_free(compiled);
    return found >= 0;
}

}  // namespace

std::vector<std::string>& patten() {
    static std::vector<std::string> patterns = {"\\p{Cs}", "\\p{Co}", "\\p{Cn}",
                                                "[\\u2702-\\u27B0]"};
    return patterns;
}

void SetPatten(std::vector<std::string> patterns) {
    patten() = std::move(patterns);
}

Engine::Callback<void()> ToAction(LuaFunction luafunc) {
    return luafunc;
}

Engine::Callback<void(float)> ToFloatAction(LuaFunction luafunc) {
    return luafunc;
}

Engine::Callback<void(bool)> ToBoolAction(LuaFunction luafunc) {
    return luafunc;
}

Engine::Callback<void(std::string, std::string, Engine::LogType)> ToLogCallback(
    LuaFunction luafunc) {
    return luafunc;
}

// A handler calls its kept Lua function, unguarded: an error goes to the gesture events, which
// log it.
GestureHandler ToGestureHandler(LuaFunction luafunc) {
    return Handler<Engine::Gestures::Gesture>(luafunc);
}

Engine::Callback<void()> ToTweenCallback(LuaFunction luafunc) {
    return [luafunc = Kept(luafunc)] { CallGuarded(luafunc); };
}

Engine::Callback<void(Engine::Ref<Engine::TrackEntry>)> ToSpineEntryDelegate(LuaFunction luafunc) {
    return [luafunc = Kept(luafunc)](const Engine::Ref<Engine::TrackEntry>& entry) {
        CallGuarded(luafunc, entry);
    };
}

Engine::Callback<void(Engine::Ref<Engine::TrackEntry>, Engine::SkeletonEvent)> ToSpineEventDelegate(
    LuaFunction luafunc) {
    return [luafunc = Kept(luafunc)](const Engine::Ref<Engine::TrackEntry>& entry,
                                     const Engine::SkeletonEvent& event) {
        CallGuarded(luafunc, entry, event);
    };
}

Engine::Callback<void(float)> ToSliderEvent(LuaFunction luafunc) {
    return luafunc;
}

Engine::Callback<void(Engine::Ref<Engine::WebView>, std::string)> ToOnPageStarted(
    LuaFunction luafunc) {
    return [luafunc](const Engine::Ref<Engine::WebView>& view, const std::string& url) {
        CallGuarded(luafunc, view, url);
    };
}

Engine::Callback<bool(Engine::Ref<Engine::WebView>)> ToShouldCloseDelegate(LuaFunction luafunc) {
    return [luafunc](const Engine::Ref<Engine::WebView>& view) {
        CallGuarded(luafunc, view);
        return true;
    };
}

Engine::Callback<void(float)> ToSliderChangeCallBack(LuaFunction luafunc) {
    if (!luafunc) {
        Kept(luafunc);
        return nullptr;
    }
    return Handler<float>(luafunc);
}

/// What a Lua validator gave, as the text to insert: a number is a character code, of which 0
/// inserts nothing, and a text is the character. Nothing, or any other value, inserts nothing.
std::string Inserted(const Engine::Value& result) {
    if (result.Is(Engine::Value::Kind::Text)) return result.Text();
    if (!result.Is(Engine::Value::Kind::Number)) return {};
    const double code = result.Number();
    const bool isCharacter = code >= 1 && code <= 0x10FFFF && code == std::floor(code) &&
                             !(code >= 0xD800 && code <= 0xDFFF);
    return isCharacter ? Engine::ToUtf8(std::u32string(1, char32_t(code))) : std::string();
}

Validator ToInputFieldValidateFunc(LuaFunction luafunc) {
    return [luafunc = Kept(luafunc)](const std::string& text, int index, const std::string& added) {
        return Inserted(luafunc.Call<Engine::Value>(text, index, added));
    };
}

void RegisterSliderChangeFunc(Engine::Slider& slider, Engine::Callback<void(float)> func) {
    slider.onValueChanged.Add(std::move(func));
}

void RegisterInputFieldOnValidateInputFunc(Engine::InputField& input, Validator func) {
    input.onValidateInput = std::move(func);
}

bool FilterEmoji(const std::string& addedChar) {
    const std::u16string text = Engine::ToUtf16(addedChar);
    // A copy: a pattern list replaced meanwhile does not pull the strings away.
    const std::vector<std::string> patterns = patten();
    for (const std::string& pattern : patterns) {
        if (Matches(pattern, text)) return true;
    }
    return false;
}

void RegisterInputFieldFilterEmoji(Engine::InputField& input) {
    input.onValidateInput = [](const std::string&, int, const std::string& added) {
        return FilterEmoji(added) ? std::string() : added;
    };
}

void DisposeFunctions() {
    const std::vector<LuaFunction> kept = std::exchange(function_list, {});
    for (const LuaFunction& handle : kept) handle.Release();
}

}  // namespace Corvane::Util
