#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {

/// A named number that deforms the model, kept within its range.
struct PuppetParameter {
    std::string id;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
};

/// The shape of a drawable at one value of a parameter: an offset for each vertex, and an opacity.
struct PuppetKeyform {
    float value = 0;
    std::vector<Vector2> offsets;
    float opacity = 1;
};

/// How one parameter moves a drawable: between two keyforms the offsets and opacity are linear,
/// beyond the first and the last they hold.
struct PuppetDeformer {
    int parameter = 0;
    std::vector<PuppetKeyform> keys;  ///< By ascending value.
};

/// One textured mesh of the model, in the model's units.
struct PuppetDrawableData {
    std::string id;
    int texture = 0;
    int order = 0;  ///< Higher ones are drawn over lower ones.
    float opacity = 1;
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<PuppetDeformer> deformers;
};

/// Which parameter follows the look direction, along which axis (0 is x), and how far: the
/// parameter is its default plus `factor` times the direction, which runs from -1 to 1.
struct PuppetLookBinding {
    int parameter = 0;
    int axis = 0;
    float factor = 0;
};

/// A parameter-driven model, as its file describes it (see docs/puppet-format.md). Immutable once
/// loaded; models that play it share it. Main thread only.
class PuppetData final : public Asset {
public:
    /// Finds a texture by the name that the file gives; throws when there is none.
    using TextureLookup = std::function<Ref<Texture>(const std::string& name)>;

    std::vector<PuppetParameter> parameters;
    std::vector<Ref<Texture>> textures;
    std::vector<PuppetDrawableData> drawables;
    std::vector<PuppetLookBinding> look;
    std::vector<int> mouth;  ///< The parameters that open the mouth, from their minimum to maximum.

    /// Throws an error that says what is wrong and where: bad JSON, an unknown parameter, an index
    /// or a texture out of range, lists of different lengths, a missing texture.
    static Ref<PuppetData> Parse(std::string_view json, const TextureLookup& lookup);

    /// -1 when there is none.
    int FindParameter(std::string_view id) const;
    int FindDrawable(std::string_view id) const;

    /// Where the vertices of drawable `index` lie, and its opacity, for the parameter `values`.
    /// `positions` is resized to the vertex count, so a list that is reused allocates nothing.
    float Deform(int index, std::span<const float> values, std::vector<Vector2>& positions) const;

    /// How many vertices all the drawables have.
    int VertexCount() const;
};

}  // namespace Engine
