/*
 * Keeps shader values in lists searched by name. The setters go through Put, which finds or adds
 * the one entry of a name and sets its kind; the getters go through Find. The global sheet and
 * keyword list live in one shared Globals, and the draw code turns to that sheet last, after the
 * block and the material.
 */
#include "engine/render/properties.h"

#include <algorithm>

#include "engine/base/global.h"

namespace Engine {

PropertySheet::Entry& PropertySheet::Put(std::string_view name, Entry::Kind kind) {
    for (Entry& entry : entries) {
        if (entry.name == name) {
            entry.kind = kind;
            // TextureOf looks at `texture` and not at `kind`, so an old texture must not stay
            // behind.
            if (kind != Entry::Kind::Texture) entry.texture = nullptr;
            return entry;
        }
    }
    // Growing the list may move the entries, so a pointer from Find must not be kept past a new
    // name.
    Entry& entry = entries.emplace_back();
    entry.name = name;
    entry.kind = kind;
    return entry;
}

void PropertySheet::SetFloat(std::string_view name, float value) {
    Put(name, Entry::Kind::Float).values[0] = value;
}

void PropertySheet::SetVector(std::string_view name, Vector4 value) {
    float* values = Put(name, Entry::Kind::Vector).values;
    values[0] = value.x;
    values[1] = value.y;
    values[2] = value.z;
    values[3] = value.w;
}

void PropertySheet::SetMatrix(std::string_view name, const Matrix4& value) {
    // Stored in the order of `m`, as SetUniforms hands the sixteen floats straight to GL.
    std::copy_n(value.m, 16, Put(name, Entry::Kind::Matrix).values);
}

void PropertySheet::SetTexture(std::string_view name, Ref<Texture> value) {
    Put(name, Entry::Kind::Texture).texture = std::move(value);
}

const PropertySheet::Entry* PropertySheet::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

float PropertySheet::GetFloat(std::string_view name) const {
    const Entry* entry = Find(name);
    // A vector or matrix gives its first number; a texture or a missing name gives 0.
    return entry && entry->kind != Entry::Kind::Texture ? entry->values[0] : 0;
}

Vector4 PropertySheet::GetVector(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry || entry->kind == Entry::Kind::Texture) return {};
    return {entry->values[0], entry->values[1], entry->values[2], entry->values[3]};
}

Color PropertySheet::GetColor(std::string_view name) const {
    // A missing colour is white, as SetUniforms has it for "_Color".
    if (!Find(name)) return Color::White();
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

Matrix4 PropertySheet::GetMatrix(std::string_view name) const {
    const Entry* entry = Find(name);
    Matrix4 matrix;
    // Only a matrix entry is copied; otherwise the result is a default Matrix4.
    if (entry && entry->kind == Entry::Kind::Matrix) std::copy_n(entry->values, 16, matrix.m);
    return matrix;
}

Ref<Texture> PropertySheet::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

namespace GlobalProperties {
namespace {

struct Globals {
    PropertySheet sheet;
    std::vector<std::string> keywords;
};

Globals& globals = Global<Globals>();

}  // namespace

PropertySheet& Sheet() {
    return globals.sheet;
}

void EnableKeyword(std::string_view keyword) {
    // The test keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) globals.keywords.emplace_back(keyword);
}

void DisableKeyword(std::string_view keyword) {
    std::erase(globals.keywords, keyword);
}

bool IsKeywordEnabled(std::string_view keyword) {
    return std::ranges::find(globals.keywords, keyword) != globals.keywords.end();
}

const std::vector<std::string>& Keywords() {
    return globals.keywords;
}

}  // namespace GlobalProperties
}  // namespace Engine
