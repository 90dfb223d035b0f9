#pragma once

#include <map>
#include <string>

namespace Engine {

/// Packs a project's content folders, `PROJECT/content/NAME/`, into bundles, for the pack tool.
///
/// Gives every file by name: one bundle per folder (its name in lower case with the bundle
/// suffix), the manifest bundle with the dependencies that "@bundle:name" references make, and the
/// name map bundle from each file's path in the project ("content/NAME/...") to its bundle. Every
/// asset is imported once to check it, so the types must be declared first. The same folders give
/// the same bytes. Throws on the first mistake, naming the file and the field.
std::map<std::string, std::string> BuildContent(const std::string& projectFolder);

}  // namespace Engine
