#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/maths.h"

/// Reading the textured meshes that model files hold, for the runtimes that load such files.
namespace Engine::MeshFile {

/// A flat list of numbers as x, y pairs. Throws, naming `where`, on an odd count.
std::vector<Vector2> ReadPairs(const nlohmann::json& numbers, const std::string& where);

/// "positions" and "uvs" as pairs, one of each a vertex, and "indices" in threes. Throws, naming
/// `where`, on uvs that do not match the positions, an index past them, or a broken triangle.
void Read(const nlohmann::json& mesh, const std::string& where, std::vector<Vector2>& positions,
          std::vector<Vector2>& uvs, std::vector<std::uint32_t>& indices);

}  // namespace Engine::MeshFile
