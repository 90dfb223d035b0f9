#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// Values that shaders read by uniform name ("_MainTex", "_Color"): those of a material, a
/// property block or the globals. An int is kept as a float and sent to an int uniform as one.
class PropertySheet {
public:
    struct Entry {
        enum class Kind : std::uint8_t { Float, Vector, Matrix, Texture };

        std::string name;
        Kind kind = Kind::Float;
        float values[16] = {};
        Ref<Texture> texture;
    };

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value) {
        SetVector(name, {value.r, value.g, value.b, value.a});
    }
    void SetMatrix(std::string_view name, const Matrix4& value);
    void SetTexture(std::string_view name, Ref<Texture> value);

    /// Null when there is none of that name.
    const Entry* Find(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Matrix4 GetMatrix(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    Entry& Put(std::string_view name, Entry::Kind kind);

    std::vector<Entry> entries;
};

/// Values for one renderer or one draw that override those of its material. A renderer takes a
/// copy of it; so does a command buffer when it records a draw.
class PropertyBlock final : public Object {
public:
    PropertySheet sheet;

    void Clear() { sheet.Clear(); }
    bool IsEmpty() const { return sheet.IsEmpty(); }
};

/// The values and keywords that every shader sees when neither its material nor the draw has its
/// own.
namespace GlobalProperties {

PropertySheet& Sheet();

void EnableKeyword(std::string_view keyword);
void DisableKeyword(std::string_view keyword);
bool IsKeywordEnabled(std::string_view keyword);
const std::vector<std::string>& Keywords();

}  // namespace GlobalProperties
}  // namespace Engine
