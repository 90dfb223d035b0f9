/*
 * Turns the JSON of a mesh into vertex pairs and triangle indices: Read takes positions and uvs
 * through ReadPairs, then tests each index against the positions just read.
 */
#include "engine/render/mesh_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace Engine::MeshFile {

using Json = nlohmann::json;

std::vector<Vector2> ReadPairs(const Json& json, const std::string& where) {
    const auto& numbers = json.get_ref<const Json::array_t&>();
    if (numbers.size() % 2 != 0) throw Error("{}: an odd count of numbers", where);
    std::vector<Vector2> pairs(numbers.size() / 2);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = {numbers[2 * i].get<float>(), numbers[2 * i + 1].get<float>()};
    }
    return pairs;
}

// The three lists are replaced as they are read, so after a throw they may hold part of the new
// mesh.
void Read(const Json& json, const std::string& where, std::vector<Vector2>& positions,
          std::vector<Vector2>& uvs, std::vector<std::uint32_t>& indices) {
    positions = ReadPairs(json.at("positions"), where + " positions");
    uvs = ReadPairs(json.at("uvs"), where + " uvs");
    if (uvs.size() != positions.size()) {
        throw Error("{}: {} uvs for {} vertices", where, uvs.size(), positions.size());
    }
    indices.clear();
    for (const Json& index : json.at("indices")) {
        // Read as a signed 64-bit number, so that -1 is refused here and does not wrap to
        // 4294967295 in the cast below.
        const auto value = index.get<std::int64_t>();
        if (value < 0 || value >= std::int64_t(positions.size())) {
            throw Error("{}: index {} is out of range (it has {} vertices)", where, value,
                        positions.size());
        }
        indices.push_back(std::uint32_t(value));
    }
    if (indices.size() % 3 != 0) {
        throw Error("{}: {} indices make no whole triangles", where, indices.size());
    }
}

}  // namespace Engine::MeshFile
