#pragma once

#include <string>

#include "engine/base/archive.h"

/// The application package, which is read in place. Once it is open any thread may read from it.
namespace Engine::Package {

/// Opens a zip archive or a folder, and takes the version and metadata of its "app.json" into the
/// `Launch`. Throws when it is no package.
void Open(const std::string& path);

/// Absolute; empty until a package is open.
const std::string& Path();

/// The files of the package. Throws until one is open.
const Archive& Content();

/// The location of the package's "assets" folder, in the form that `ReadLocation` takes.
std::string AssetsLocation();

/// The bytes at a path, a "file://" URL or a location below `AssetsLocation`. Throws on failure.
std::string ReadLocation(const std::string& location);

}  // namespace Engine::Package
