#include "host/luautil/types.h"

#include "engine/base/declare.h"
#include "host/luautil/util.h"
#include "host/luautil/util_http.h"

namespace Corvane {
namespace {

using Engine::Arguments;
using Engine::Value;
using Values = std::vector<Value>;

/// Lua gets the results of a call as one list, or nil.
std::optional<Values> AsList(std::optional<Engine::Results> results) {
    if (!results) return std::nullopt;
    return std::move(*results);
}

}  // namespace

void DeclareLuautilTypes(Engine::Declarations& types) {
    namespace U = Util;
    types.Module("Corvane.Util")
        .StaticProperty<&U::DataPath>("DataPath")
        .StaticProperty<&U::DataPath2>("DataPath2")
        .StaticProperty<&U::NetAvailable>("NetAvailable")
        .StaticProperty<&U::IsWifi>("IsWifi")
        .Static<&U::AppContentPath>("AppContentPath")
        .Static<&U::GetRelativePath>("GetRelativePath")
        .Static<&U::GetRunningPlatform>("GetRunningPlatform")
        .Static<&U::CheckEnvironment>("CheckEnvironment")
        .Static<&U::CheckRuntimeFile>("CheckRuntimeFile")
        .Static<&U::Log>("Log(text)")
        .Static<&U::LogWarning>("LogWarning(text)")
        .Static<&U::LogError>("LogError(text)")
        .Static("CallMethod(module, func, ...)",
                [](const std::string& module, const std::string& func, Arguments args) {
                    return AsList(U::CallMethod(module, func, args));
                })
        .Static("CallFunction(func, ...)",
                [](const std::string& func, Arguments args) {
                    return AsList(U::CallFunction(func, args));
                })
        .Static<&U::LoadMainAssetAtPath>("LoadMainAssetAtPath(assetPath)")
        .Static<&U::UnLoadMainAssetAtPath>("UnLoadMainAssetAtPath(assetPath)")
        .Static<&U::InitLuaLoadResFunction>("InitLuaLoadResFunction(luafunc)")
        .Static<&U::Int>("Int(value)")
        .Static<&U::Long>("Long(value)")
        .Static<&U::Float>("Float(value)")
        .Static<static_cast<int (*)(int, int)>(&U::Random)>("Random(min, max)")
        .Static<static_cast<float (*)(float, float)>(&U::Random)>("Random(min, max)")
        .Static<&U::Uid>("Uid(uid)")
        .Static<&U::GetTime>("GetTime")
        .Static<&U::GetCurrentTimestamp>("GetCurrentTimestamp")
        .Static<&U::md5>("md5(source)")
        .Static<&U::md5file>("md5file(file)")
        .Static<&U::SaveFile>("SaveFile(filename, filedata)")
        .Static<&U::LoadFile>("LoadFile(filename)")
        .Static<&U::DeleteFile>("DeleteFile(filename)")
        .Static<&U::GetFileText>("GetFileText(path)")
        .Static<&U::LoadDebugFile>("LoadDebugFile(path)")
        .Static<&U::DebugLuaPath>("DebugLuaPath")
        .Static("CreateOrOPenFileStr(path, name, info)",
                [](const std::string&, const std::string&, const std::string&) {})
        .Static<&U::luatableToJSON>("luatableToJSON(table)")
        .Static<&U::TableToDic>("TableToDic(table)")
        .Static<&U::DoDecompress>("DoDecompress(bytes)")
        .Static<&U::Decompress>("Decompress(bytes)")
        .Static<&U::RequestImageFromUrl>("RequestImageFromUrl(url, luafunc)")
        .Static("CreateHttpDelegate(url, posts, headers, luafunc, body)",
                [](const std::string& url, const std::string& posts, const Engine::Table& headers,
                   const Engine::LuaFunction& luafunc, std::optional<Engine::Bytes>) {
                    U::CreateHttpDelegate(url, posts, headers, luafunc);
                });
}

}  // namespace Corvane
