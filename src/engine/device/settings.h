#pragma once

#include <string>

/// Values that outlast the run, kept in the persistent data path. Each change is saved before the
/// call returns. A key that is unset, or holds the other kind, gives the fallback. Main thread
/// only.
namespace Engine::Settings {

bool Has(const std::string& key);
void Remove(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);

}  // namespace Engine::Settings
