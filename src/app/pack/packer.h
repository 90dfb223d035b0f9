#pragma once

#include <map>
#include <string>

namespace App {

/// The files of a package, by path, and the file list that describes them.
struct Packed {
    std::string appJson;
    std::map<std::string, std::string> content;  ///< Below "abfiles/", "files.txt" included.
};

/// Reads a project folder: `app.json`, `lua/**.lua`, which it encrypts, and `content/NAME/`,
/// which it builds into bundles. Throws an error that names the file of any mistake, and refuses
/// a script key that would not encrypt.
Packed PackProject(const std::string& project);

/// Writes OUT/game.zip and OUT/patch/Android/.
void WritePackage(const Packed& packed, const std::string& out);

}  // namespace App
