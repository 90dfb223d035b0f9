/*
 * Keeps a map of named values in memory and mirrors it to one JSON file. The first access through
 * `Stored` reads the file, so `Launch` must hold its persistent path by then; later reads touch
 * memory only. Changes go through `Store`, which saves an altered copy before it replaces the map.
 */
#include "engine/device/settings.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/device/platform.h"

namespace Engine::Settings {
namespace {

using Values = std::map<std::string, Value>;

std::string FilePath() {
    return Launch::Current().persistentDataPath + "/settings.json";
}

Values Load() {
    if (!Files::IsFile(FilePath())) return {};
    try {
        return ParseJson(Files::Read(FilePath())).As<Values>();
    } catch (const std::exception& error) {
        Log::Warning("the settings in {} are unreadable: {}", FilePath(), error.what());
        // An unreadable file counts as empty, and the next change then overwrites it.
        return {};
    }
}

Values& Stored() {
    // Not deleted, so it stays usable while other statics are destroyed at exit.
    static auto* const values = new Values(Load());
    return *values;
}

const Value* Lookup(const std::string& key, Value::Kind kind) {
    const Value* value = Find(Stored(), key);
    return value && value->Is(kind) ? value : nullptr;
}

/// Nil removes the key. When the save fails, nothing has changed.
void Store(const std::string& key, const Value& value) {
    const Value* old = Lookup(key, value.GetKind());
    // An unchanged value skips the save. `Lookup` finds only the same kind, so storing the number
    // 5 over the text "5" still writes.
    if (old ? old->ToString() == value.ToString() : value.IsNil() && !Has(key)) return;
    Values changed = Stored();
    changed[key] = value;
    if (value.IsNil()) changed.erase(key);
    Files::Save(FilePath(), WriteJson(ToValue(changed)));
    Stored() = std::move(changed);
}

}  // namespace

bool Has(const std::string& key) {
    return Stored().contains(key);
}

void Remove(const std::string& key) {
    Store(key, {});
}

int GetInt(const std::string& key, int fallback) {
    const Value* value = Lookup(key, Value::Kind::Number);
    return value ? ToInt(value->Number()) : fallback;
}

void SetInt(const std::string& key, int value) {
    Store(key, Value(value));
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Value* value = Lookup(key, Value::Kind::Text);
    return value ? value->Text() : fallback;
}

void SetString(const std::string& key, const std::string& value) {
    Store(key, Value(value));
}

}  // namespace Engine::Settings
