/*
 * Creates a uniquely named folder under the system's temporary directory, builds paths and writes
 * files below it, and removes it with the object.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Testing {

TempFolder::TempFolder()
    : path(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "corvane-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `path` holds the real name from here on.
    if (!mkdtemp(path.data())) throw Engine::Error("cannot create {}", path);
}

TempFolder::~TempFolder() {
    Engine::Guard([this] { Engine::Files::RemoveFolder(path); });
}

std::string TempFolder::operator/(std::string_view relative) const {
    return (path + "/").append(relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    std::string file = *this / relative;
    Engine::Files::CreateFolder(Engine::Files::FolderOf(file));
    Engine::Files::Write(file, bytes);
    return file;
}

}  // namespace Testing
