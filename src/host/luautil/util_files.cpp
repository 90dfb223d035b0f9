#include "engine/base/files.h"
#include "engine/base/gzip.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "host/luautil/util.h"

namespace Corvane::Util {
namespace {

/// Frames from servers inflate to no more.
constexpr std::size_t maxInflated = std::size_t{64} << 20;

}  // namespace

void SaveFile(const std::string& filename, std::string_view filedata) {
    Engine::Files::Save(DataPath() + filename, filedata);
}

std::string LoadFile(const std::string& filename) {
    const std::string path = DataPath() + filename;
    return Engine::Files::IsFile(path) ? Engine::Files::ReadText(path) : "";
}

std::string DeleteFile(const std::string& filename) {
    Engine::Files::Remove(DataPath() + filename);
    return "";
}

std::string GetFileText(const std::string& path) {
    return Engine::Files::ReadText(path);
}

std::string LoadDebugFile(const std::string& path) {
    return GetFileText(path);
}

std::string DebugLuaPath() {
    return "";
}

std::string luatableToJSON(const Engine::Table& table) {
    std::vector<Engine::Table::Entry> entries;
    for (auto& [key, value] : table.Entries()) {
        entries.emplace_back(Engine::Value(key.ToString()), std::move(value));
    }
    return Engine::WriteJson(Engine::ToValue(Engine::Table::Map(std::move(entries))));
}

Engine::OrderedMap<std::string, std::string> TableToDic(const Engine::Table& table) {
    Engine::OrderedMap<std::string, std::string> map;
    for (const auto& [key, value] : table.Entries()) map[key.ToString()] = value.ToString();
    return map;
}

std::string DoDecompress(const Engine::Bytes& bytes) {
    return Engine::DecodeUtf8(Engine::InflateGzip(bytes.data, maxInflated));
}

std::string Decompress(const Engine::Bytes& bytes) {
    return Engine::DecodeUtf8(bytes.data);
}

}  // namespace Corvane::Util
