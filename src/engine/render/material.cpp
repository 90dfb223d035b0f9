/*
 * Makes materials from a shader or from another material, keeps their list of enabled keywords and
 * turns it into the bit mask by which a draw picks its program.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {

Ref<Material> Material::Create(Ref<Shader> shader) {
    if (!shader) throw Error("a material needs a shader");
    Ref<Material> material = new Material();
    material->name = shader->name;
    // Moved only after its name has been read, since the parameter is no longer usable afterwards.
    material->shader = std::move(shader);
    return material;
}

Ref<Material> Material::Copy(const Material& original) {
    Ref<Material> material = new Material();
    material->name = original.name;
    material->shader = original.shader;
    material->properties = original.properties;
    material->keywords = original.keywords;
    return material;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeywords(std::vector<std::string> list) {
    keywords.clear();
    // Goes through `EnableKeyword`, which drops duplicates, so one `DisableKeyword` is enough
    // later.
    for (const std::string& keyword : list) EnableKeyword(keyword);
}

std::uint32_t Material::KeywordMask() const {
    if (!shader) return 0;
    std::uint32_t mask = 0;
    const std::vector<std::string>& declared = shader->Keywords();
    // Bit i stands for the shader's i-th declared keyword: of three, the first and third give 1 +
    // 4 = 5. A keyword that the shader does not declare changes nothing.
    for (std::size_t i = 0; i < declared.size(); ++i) {
        if (IsKeywordEnabled(declared[i]) || GlobalProperties::IsKeywordEnabled(declared[i])) {
            mask |= 1u << i;
        }
    }
    return mask;
}

}  // namespace Engine
