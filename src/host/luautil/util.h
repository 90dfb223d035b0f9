#pragma once

#include <optional>
#include <string>

#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "engine/base/table.h"

/// The helpers that scripts and host components share; one table, `Corvane.Util`, in Lua. Main
/// thread only, except where a function says otherwise. Each family has its own source file.
namespace Corvane::Util {

// Paths and platform. Folders end with "/".

/// The writable data folder: under the persistent data path on a phone, in the packaged-content
/// folder under the application data path elsewhere.
std::string DataPath();
/// The folder under the persistent data path, on every platform.
std::string DataPath2();
std::string AppContentPath();
std::string GetRelativePath();
/// "Android", "IOS", or "Windows" for everything else.
std::string GetRunningPlatform();
bool NetAvailable();
bool IsWifi();
bool CheckEnvironment();
int CheckRuntimeFile();

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Calls into Lua, through the Lua manager, which is looked up at each call.

/// Calls `module.func`. Nothing when there is no Lua manager or no such function; a Lua error
/// reaches the caller.
std::optional<Engine::Results> CallMethod(const std::string& module, const std::string& func,
                                          Engine::Arguments args = {});
/// The same with the whole dotted name.
std::optional<Engine::Results> CallFunction(const std::string& func, Engine::Arguments args = {});
/// What `Game.HostraLoadResource` gives for the path: an object, or null for nil. Throws when it
/// cannot be called or gives anything else.
Engine::Ref<Engine::Object> LoadMainAssetAtPath(const std::string& assetPath);
void UnLoadMainAssetAtPath(const std::string& assetPath);
/// Keeps the function; the host never calls it.
void InitLuaLoadResFunction(Engine::LuaFunction luafunc);

// Conversions, random numbers and time.

/// A number rounded half to even, integer text, or 0 for nil; throws for anything else and out of
/// range.
int Int(const Engine::Value& value);
std::int64_t Long(const Engine::Value& value);
/// Rounded to two decimals, half to even.
float Float(const Engine::Value& value);
int Random(int min, int max);
float Random(float min, float max);
/// What follows the last "_".
std::string Uid(std::string_view uid);
/// Milliseconds since 1970, UTC.
std::int64_t GetTime();
std::string GetCurrentTimestamp();

// Digests: 32 lower-case hexadecimal digits.

std::string md5(std::string_view source);
/// Any thread. Throws "md5file() fail, error:" and the reason.
std::string md5file(const std::string& file);

// Files: a `filename` is relative to the data folder, a `path` is whole.

/// Replaces the file in one step, so that a failure leaves the old one whole.
void SaveFile(const std::string& filename, std::string_view filedata);
/// "" when there is no such file.
std::string LoadFile(const std::string& filename);
std::string DeleteFile(const std::string& filename);
std::string GetFileText(const std::string& path);
std::string LoadDebugFile(const std::string& path);
std::string DebugLuaPath();

// Tables and compressed frames.

/// One JSON object of the table's entries, keyed by text. Throws on a cycle.
std::string luatableToJSON(const Engine::Table& table);
Engine::OrderedMap<std::string, std::string> TableToDic(const Engine::Table& table);
/// Inflates gzip bytes into text; throws past 64 MiB and on a damaged or truncated stream.
std::string DoDecompress(const Engine::Bytes& bytes);
/// The bytes as text, not inflated.
std::string Decompress(const Engine::Bytes& bytes);

}  // namespace Corvane::Util
