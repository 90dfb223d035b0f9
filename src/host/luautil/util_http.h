#pragma once

#include "engine/base/function.h"
#include "engine/base/table.h"

/// Requests that Lua makes of web services. Members of `Util`. Main thread only.
namespace Corvane::Util {

/// Posts `posts` as JSON, with the headers of the table if one is given, on a task of the host's
/// persistent object, and hands the finished request to `luafunc` whatever the outcome. The
/// request is destroyed when `luafunc` returns. Throws at once for a bad URL or header.
void CreateHttpDelegate(const std::string& url, const std::string& posts,
                        const Engine::Table& headers, const Engine::LuaFunction& luafunc);

/// Downloads a picture and hands `luafunc` its texture and a sprite of the whole of it, centred.
/// A failure is logged, and `luafunc` is not called.
void RequestImageFromUrl(const std::string& url, const Engine::LuaFunction& luafunc);

}  // namespace Corvane::Util
