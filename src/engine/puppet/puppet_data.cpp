/*
 * Reads a model from JSON and bends its drawables by parameter values. `Parse` hands the text to
 * `Read`, which fills parameters, then textures, then drawables, then the look and mouth lists;
 * the order matters, because later parts refer to earlier ones by id or index and are checked
 * against them. Ids of parameters become indices here, so `Deform` needs no lookup by name. It
 * leaves the data unchanged and writes its result into the caller's vector.
 */
#include "engine/puppet/puppet_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/render/mesh_file.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Every error of a drawable names it, so that a mistake in a large file can be found.
struct Reader {
    // A reference, so that lookups see what `Read` has filled in so far.
    const PuppetData& data;

    // Turns an id into its index and throws for an unknown one, so the stored indices always point
    // at a parameter.
    int Parameter(const Json& json, const std::string& where) const {
        const std::string id = json.get<std::string>();
        const int index = data.FindParameter(id);
        if (index < 0) throw Error("{}: there is no parameter \"{}\"", where, id);
        return index;
    }

    // The drawable's positions must already be read, since each key needs one offset for each
    // vertex.
    PuppetDeformer Deformer(const Json& json, const PuppetDrawableData& drawable,
                            const std::string& where) const {
        PuppetDeformer deformer{Parameter(json.at("parameter"), where), {}};
        for (const Json& key : json.at("keys")) {
            PuppetKeyform form{key.at("value").get<float>(), {}, key.value("opacity", 1.0f)};
            if (key.contains("offsets"))
                form.offsets = MeshFile::ReadPairs(key["offsets"], where + " offsets");
            // A key without offsets leaves the shape as it is, which suits one that only changes
            // the opacity. Filling in zeros lets `Deform` index each key alike.
            if (form.offsets.empty()) form.offsets.resize(drawable.positions.size());
            if (form.offsets.size() != drawable.positions.size()) {
                throw Error("{}: {} offsets for {} vertices", where, form.offsets.size(),
                            drawable.positions.size());
            }
            deformer.keys.push_back(std::move(form));
        }
        // `Deform` takes the last key by `size() - 1`, which needs at least one.
        if (deformer.keys.empty()) throw Error("{}: a deformer without keys", where);
        // `Deform` searches the keys in ascending order. Being stable, the sort keeps keys of
        // equal value in the order of the file, so a jump between two of them goes the way it was
        // written.
        std::stable_sort(deformer.keys.begin(), deformer.keys.end(),
                         [](const auto& a, const auto& b) { return a.value < b.value; });
        return deformer;
    }

    PuppetDrawableData Drawable(const Json& json) const {
        PuppetDrawableData drawable;
        drawable.id = json.at("id").get<std::string>();
        const std::string where = "drawable \"" + drawable.id + "\"";
        drawable.texture = json.value("texture", 0);
        drawable.order = json.value("order", 0);
        drawable.opacity = json.value("opacity", 1.0f);
        // The index counts the model's texture list from 0, which is why textures are read before
        // drawables.
        if (drawable.texture < 0 || drawable.texture >= int(data.textures.size())) {
            throw Error("{}: texture {} is out of range (the model has {})", where,
                        drawable.texture, data.textures.size());
        }
        MeshFile::Read(json, where, drawable.positions, drawable.uvs, drawable.indices);
        for (const Json& deformer : json.value("deformers", Json::array())) {
            drawable.deformers.push_back(Deformer(deformer, drawable, where));
        }
        return drawable;
    }
};

void Read(PuppetData& data, const Json& json, const PuppetData::TextureLookup& lookup) {
    for (const Json& parameter : json.value("parameters", Json::array())) {
        PuppetParameter entry{parameter.at("id").get<std::string>(), parameter.value("min", 0.0f),
                              parameter.value("max", 1.0f), parameter.value("default", 0.0f)};
        // Has to come before the clamp below, as `std::clamp` is undefined when the lower bound is
        // above the upper.
        if (entry.minimum > entry.maximum) {
            throw Error("parameter \"{}\": its minimum is above its maximum", entry.id);
        }
        if (data.FindParameter(entry.id) >= 0) {
            throw Error("parameter \"{}\" is given twice", entry.id);
        }
        entry.defaultValue = std::clamp(entry.defaultValue, entry.minimum, entry.maximum);
        data.parameters.push_back(std::move(entry));
    }
    for (const Json& name : json.at("textures")) {
        const std::string text = name.get<std::string>();
        Ref<Texture> texture = lookup(text);
        // A missing texture fails the whole load; skipping it would shift the indices that
        // drawables use.
        if (!texture) throw Error("texture \"{}\" is missing", text);
        data.textures.push_back(std::move(texture));
    }
    const Reader reader{data};
    for (const Json& drawable : json.at("drawables")) {
        data.drawables.push_back(reader.Drawable(drawable));
        // The search gives the first match, so it finds the new drawable only if its id is new.
        // For ids a, b, a it gives 0 instead of 2, and this throws.
        if (data.FindDrawable(data.drawables.back().id) != int(data.drawables.size()) - 1) {
            throw Error("drawable \"{}\" is given twice", data.drawables.back().id);
        }
    }
    for (const Json& binding : json.value("look", Json::array())) {
        const std::string axis = binding.at("axis").get<std::string>();
        if (axis != "x" && axis != "y") throw Error("look: axis \"{}\" is neither x nor y", axis);
        // The axis is stored as an index into the direction vector: 0 for x, 1 for y.
        data.look.push_back({reader.Parameter(binding.at("parameter"), "look"), axis == "x" ? 0 : 1,
                             binding.at("factor").get<float>()});
    }
    for (const Json& parameter : json.value("mouth", Json::array())) {
        data.mouth.push_back(reader.Parameter(parameter, "mouth"));
    }
}

}  // namespace

// Returns a fully read model or throws; a partly filled one is released with the local reference.
Ref<PuppetData> PuppetData::Parse(std::string_view json, const TextureLookup& lookup) {
    const Ref<PuppetData> data = new PuppetData();
    try {
        Read(*data, Json::parse(json), lookup);
    } catch (const Json::exception& error) {
        // Callers then have one type of error to catch, for broken JSON as well as for a field
        // that is missing or of the wrong type.
        throw Error("{}", error.what());
    }
    return data;
}

// Ids are unique after loading, so the first match is the only one; -1 means there is none.
int PuppetData::FindParameter(std::string_view id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) return int(i);
    }
    return -1;
}

int PuppetData::FindDrawable(std::string_view id) const {
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (drawables[i].id == id) return int(i);
    }
    return -1;
}

// `values` needs an entry for each parameter, in the order of `parameters`, since it is indexed
// directly. Returns the opacity; `positions` is overwritten, whatever it held.
float PuppetData::Deform(int index, std::span<const float> values,
                         std::vector<Vector2>& positions) const {
    const PuppetDrawableData& drawable = drawables.at(index);
    positions.assign(drawable.positions.begin(), drawable.positions.end());
    float opacity = drawable.opacity;
    for (const PuppetDeformer& deformer : drawable.deformers) {
        const float value = values[deformer.parameter];
        const auto& keys = deformer.keys;
        // Finds the first key at or above the value. For keys at 0, 1 and 2 and a value of 1.25,
        // `next` is 2, so `a` is the key at 1, `b` the one at 2, and `t` is 0.25.
        std::size_t next = 0;
        while (next < keys.size() && keys[next].value < value) ++next;
        // Outside the keys both ends become the same key, the first or the last. The span is then
        // 0 and `t` is 1, so that key's form holds.
        const PuppetKeyform& b = keys[std::min(next, keys.size() - 1)];
        const PuppetKeyform& a = next == 0 ? b : keys[next - 1];
        const float span = b.value - a.value;
        const float t = span > 0 ? std::clamp((value - a.value) / span, 0.0f, 1.0f) : 1.0f;
        for (std::size_t v = 0; v < positions.size(); ++v) {
            // Offsets of several deformers add up on top of the rest shape.
            positions[v] += a.offsets[v] + (b.offsets[v] - a.offsets[v]) * t;
        }
        // Opacities multiply instead: two deformers at 0.5 leave a quarter of the drawable's own.
        opacity *= a.opacity + (b.opacity - a.opacity) * t;
    }
    return std::clamp(opacity, 0.0f, 1.0f);
}

int PuppetData::VertexCount() const {
    int count = 0;
    for (const PuppetDrawableData& drawable : drawables) count += int(drawable.positions.size());
    return count;
}

}  // namespace Engine
