#pragma once

#include "engine/render/properties.h"
#include "engine/render/shader.h"

namespace Engine {

/// A shader with values for its uniforms and a set of its keywords. A material file (".mat") is
/// JSON of its saved settings: {"shader": "@blur", "floats": {"_Radius": 2}, "colors": {...},
/// "vectors": {...}, "textures": {"_MainTex": "@bg"}, "keywords": ["GRAYSCALE"]}.
class Material final : public Asset {
public:
    Ref<Shader> shader;
    PropertySheet properties;

    /// Throws without a shader.
    static Ref<Material> Create(Ref<Shader> shader);
    /// A copy with the same shader, values and keywords.
    static Ref<Material> Copy(const Material& original);

    int PassCount() const { return shader ? shader->PassCount() : 0; }

    void SetFloat(std::string_view name, float value) { properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { properties.SetFloat(name, float(value)); }
    void SetColor(std::string_view name, Color value) { properties.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { properties.SetVector(name, value); }
    void SetMatrix(std::string_view name, const Matrix4& value) {
        properties.SetMatrix(name, value);
    }
    void SetTexture(std::string_view name, Ref<Texture> value) {
        properties.SetTexture(name, std::move(value));
    }
    bool HasProperty(std::string_view name) const { return properties.Find(name) != nullptr; }

    /// "_MainTex" and "_Color".
    Ref<Texture> MainTexture() const { return properties.GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color GetColor() const { return properties.GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords; }
    void SetKeywords(std::vector<std::string> list);

    /// The shader's keywords that this material or the globals enable, as `Shader::Use` takes
    /// them.
    std::uint32_t KeywordMask() const;

private:
    std::vector<std::string> keywords;
};

}  // namespace Engine
