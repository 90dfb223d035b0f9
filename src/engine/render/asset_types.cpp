/*
 * Declares textures, render textures, sprites, shaders, materials and property blocks for scripts
 * and for saving. DeclareRenderAssets is the entry point and runs the texture half before the
 * material half. Small adapters fill in optional arguments, wrap encoded images as Bytes and turn
 * a material's property sheet into maps by name and back. Materials and property blocks both keep
 * their values in a PropertySheet, so one template declares the accessors of both, and the
 * shader's global setters write to a shared sheet of the same interface.
 */
#include <map>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/script/declare.h"

namespace Engine::Detail {
namespace {

using FloatMap = std::map<std::string, float>;
using VectorMap = std::map<std::string, Vector4>;
using ColorMap = std::map<std::string, Color>;
using TextureMap = std::map<std::string, Ref<Texture>>;

/// The saved forms of a material's values, one map for each kind.
template <PropertySheet::Entry::Kind kind, class Map>
Map ValuesOf(const Material& material) {
    // A map orders the names, so the result does not depend on the order in which the properties
    // were set.
    Map map;
    for (const PropertySheet::Entry& entry : material.properties.Entries()) {
        // Entries of other kinds are passed over, which lets several of these maps together
        // describe one sheet.
        if (entry.kind != kind) continue;
        const float* v = entry.values;
        // Only the branch for the requested map is compiled. This has to be `if constexpr`,
        // because the other assignments would not fit the map's value type, such as a float where
        // a texture is expected.
        if constexpr (std::is_same_v<Map, FloatMap>) map[entry.name] = v[0];
        if constexpr (std::is_same_v<Map, VectorMap>) map[entry.name] = {v[0], v[1], v[2], v[3]};
        // Colors are read from the same four floats as vectors; the caller picks the form through
        // the map type.
        if constexpr (std::is_same_v<Map, ColorMap>) map[entry.name] = {v[0], v[1], v[2], v[3]};
        if constexpr (std::is_same_v<Map, TextureMap>) map[entry.name] = entry.texture;
    }
    return map;
}

// This setter and the three below add or overwrite the names in the map and leave the others
// alone: loading {"a": 1} into a material that also has "b" keeps "b".
void SetFloats(Material& material, const FloatMap& map) {
    for (const auto& [name, value] : map) material.SetFloat(name, value);
}
void SetVectors(Material& material, const VectorMap& map) {
    for (const auto& [name, value] : map) material.SetVector(name, value);
}
void SetColors(Material& material, const ColorMap& map) {
    for (const auto& [name, value] : map) material.SetColor(name, value);
}
void SetTextures(Material& material, const TextureMap& map) {
    for (const auto& [name, value] : map) material.SetTexture(name, value);
}
// Returns the list by value, so changing the result does not touch the material.
std::vector<std::string> KeywordsOf(const Material& material) {
    return material.Keywords();
}

Bytes Png(const Texture& texture) {
    return {texture.EncodeToPng()};
}
Bytes Jpg(const Texture& texture, std::optional<int> quality) {
    // A script that gives no quality gets 75.
    return {texture.EncodeToJpg(quality.value_or(75))};
}
// Replaces the content of the texture it is given and creates no new one, so references to that
// texture stay valid.
void LoadImage(Texture& texture, const Bytes& bytes) {
    texture.LoadImage(bytes.data);
}

/// Material and property block share their setters and getters.
template <class T, PropertySheet& (*sheet)(T&)>
void DeclareValues(Members<T> members) {
    // `sheet` is a template argument, so these lambdas capture nothing and reach the right sheet
    // at compile time. Integers share the float storage: SetInt stores 3 as 3.0 and GetInt
    // converts it back, which is exact for whole numbers up to 16777216. HasProperty asks whether
    // an entry exists and not what it holds, so a float set to 0 still counts as present.
    members
        .Method("SetFloat(name, value)",
                [](T& self, const std::string& n, float v) { sheet(self).SetFloat(n, v); })
        .Method("SetInt(name, value)",
                [](T& self, const std::string& n, int v) { sheet(self).SetFloat(n, float(v)); })
        .Method("SetColor(name, value)",
                [](T& self, const std::string& n, Color v) { sheet(self).SetColor(n, v); })
        .Method("SetVector(name, value)",
                [](T& self, const std::string& n, Vector4 v) { sheet(self).SetVector(n, v); })
        .Method("SetTexture(name, value)",
                [](T& self, const std::string& n, Ref<Texture> v) { sheet(self).SetTexture(n, v); })
        .Method("GetFloat(name)",
                [](T& self, const std::string& n) { return sheet(self).GetFloat(n); })
        .Method("GetInt(name)",
                [](T& self, const std::string& n) { return ToInt(sheet(self).GetFloat(n)); })
        .Method("GetColor(name)",
                [](T& self, const std::string& n) { return sheet(self).GetColor(n); })
        .Method("GetVector(name)",
                [](T& self, const std::string& n) { return sheet(self).GetVector(n); })
        .Method("GetTexture(name)",
                [](T& self, const std::string& n) { return sheet(self).GetTexture(n); })
        .Method("HasProperty(name)",
                [](T& self, const std::string& n) { return sheet(self).Find(n) != nullptr; });
}

// The two overloads share a name, and the type given to DeclareValues selects one. Both return a
// reference to the owner's own sheet, since a copy would lose what the setters write.
PropertySheet& SheetOf(Material& material) {
    return material.properties;
}
PropertySheet& SheetOf(PropertyBlock& block) {
    return block.sheet;
}

void DeclareTextures(Declarations& types) {
    types.Enum<FilterMode>("Engine.FilterMode", {{"Point", FilterMode::Point},
                                                 {"Bilinear", FilterMode::Bilinear},
                                                 {"Trilinear", FilterMode::Trilinear}});
    types.Enum<WrapMode>("Engine.WrapMode",
                         {{"Repeat", WrapMode::Repeat}, {"Clamp", WrapMode::Clamp}});

    // The lambdas exist for the optional arguments. The two mipmap defaults differ: New makes none
    // unless asked, while Apply updates them unless told not to.
    types.Class<Texture, Asset>("Engine.Texture")
        .Static("New(width, height, mipmaps)",
                [](int width, int height, std::optional<bool> mipmaps) {
                    return Texture::Create(width, height, mipmaps.value_or(false));
                })
        .Property<&Texture::Width>("width")
        .Property<&Texture::Height>("height")
        .Field<&Texture::filterMode>("filterMode", Saved | Scripted)
        .Field<&Texture::wrapMode>("wrapMode", Saved | Scripted)
        .Method<&Texture::GetPixel>("GetPixel(x, y)")
        .Method<&Texture::SetPixel>("SetPixel(x, y, color)")
        .Method(
            "Apply(updateMipmaps)",
            [](Texture& self, std::optional<bool> update) { self.Apply(update.value_or(true)); })
        .Method<&Texture::ReadPixels>("ReadPixels(source, x, y)")
        .Method<&LoadImage>("LoadImage(bytes)")
        .Method<&Png>("EncodeToPNG")
        .Method<&Jpg>("EncodeToJPG(quality)");

    // Texture is named as the base, so the members declared above serve render textures too.
    // Without `depthBits` both ways of making one pass 0.
    types.Class<RenderTexture, Texture>("Engine.RenderTexture")
        .Static("New(width, height, depthBits)",
                [](int width, int height, std::optional<int> depth) {
                    return RenderTexture::Create(width, height, depth.value_or(0));
                })
        .Static("GetTemporary(width, height, depthBits)",
                [](int width, int height, std::optional<int> depth) {
                    // What is taken here is given back through ReleaseTemporary, declared next to
                    // it.
                    return RenderTexture::GetTemporary(width, height, depth.value_or(0));
                })
        .Static<&RenderTexture::ReleaseTemporary>("ReleaseTemporary(texture)")
        .Property<&RenderTexture::DepthBits>("depthBits");

    types.Class<Sprite, Asset>("Engine.Sprite")
        .Static("Create(texture, rect, pivot, pixelsPerUnit, border)",
                [](Ref<Texture> texture, std::optional<Rect> rect, std::optional<Vector2> pivot,
                   std::optional<float> pixelsPerUnit, std::optional<Vector4> border) {
                    // The pivot defaults to the middle and the scale to 100 pixels per unit, so
                    // 200 pixels span 2 units. A missing rect is passed on as missing, which
                    // leaves the choice to Sprite::Create.
                    return Sprite::Create(texture, rect, pivot.value_or(Vector2{0.5f, 0.5f}),
                                          pixelsPerUnit.value_or(100), border.value_or(Vector4{}));
                })
        .Field<&Sprite::texture>("texture", Saved | Scripted)
        .Field<&Sprite::rect>("rect", Saved | Scripted)
        .Field<&Sprite::pivot>("pivot", Saved | Scripted)
        .Field<&Sprite::border>("border", Saved | Scripted)
        .Field<&Sprite::pixelsPerUnit>("pixelsPerUnit", Saved | Scripted);
}

void DeclareMaterials(Declarations& types) {
    namespace Global = GlobalProperties;
    // The global setters are static because they write to the one sheet of GlobalProperties and
    // not to a shader. As with materials, an integer is stored as a float, so SetGlobalInt and
    // GetGlobalFloat meet in the same entry.
    types.Class<Shader, Asset>("Engine.Shader")
        .Static<&Shader::Find>("Find(name)")
        .Property<&Shader::PassCount>("passCount")
        .Static("SetGlobalFloat(name, value)",
                [](const std::string& n, float v) { Global::Sheet().SetFloat(n, v); })
        .Static("SetGlobalInt(name, value)",
                [](const std::string& n, int v) { Global::Sheet().SetFloat(n, float(v)); })
        .Static("SetGlobalColor(name, value)",
                [](const std::string& n, Color v) { Global::Sheet().SetColor(n, v); })
        .Static("SetGlobalVector(name, value)",
                [](const std::string& n, Vector4 v) { Global::Sheet().SetVector(n, v); })
        .Static("SetGlobalTexture(name, value)",
                [](const std::string& n, Ref<Texture> v) { Global::Sheet().SetTexture(n, v); })
        .Static("GetGlobalFloat(name)",
                [](const std::string& n) { return Global::Sheet().GetFloat(n); })
        .Static<&Global::EnableKeyword>("EnableKeyword(keyword)")
        .Static<&Global::DisableKeyword>("DisableKeyword(keyword)")
        .Static<&Global::IsKeywordEnabled>("IsKeywordEnabled(keyword)");

    // The argument is evaluated first, so the material's own members are declared before the
    // shared accessors are added. "vectors" and "colors" read the same Vector entries in two
    // forms, and only "colors" carries Derived: a tint of (1, 0, 0, 1) shows up in both. The casts
    // on `color` choose the overloads without a property name, which a bare member pointer could
    // not do.
    DeclareValues<Material, &SheetOf>(
        types.Class<Material, Asset>("Engine.Material")
            .Static("New(source)",
                    [](const Object& source) -> Ref<Material> {
                        // One constructor serves two sources, told apart by their runtime type: a
                        // material is copied, a shader gets a new material.
                        if (auto* material = dynamic_cast<const Material*>(&source)) {
                            return Material::Copy(*material);
                        }
                        if (auto* shader = dynamic_cast<const Shader*>(&source)) {
                            // The source arrives as const, while a material holds its shader
                            // through a non-const reference, hence the cast.
                            return Material::Create(const_cast<Shader*>(shader));
                        }
                        // Any other object ends here, and the message names what was passed.
                        throw Error("a material is made from a shader or a material, not {}",
                                    source.ToString());
                    })
            .Field<&Material::shader>("shader", Saved | Scripted)
            .Property<&ValuesOf<PropertySheet::Entry::Kind::Float, FloatMap>, &SetFloats>("floats",
                                                                                          Saved)
            .Property<&ValuesOf<PropertySheet::Entry::Kind::Vector, VectorMap>, &SetVectors>(
                "vectors", Saved)
            .Property<&ValuesOf<PropertySheet::Entry::Kind::Vector, ColorMap>, &SetColors>(
                "colors", Saved | Derived)
            .Property<&ValuesOf<PropertySheet::Entry::Kind::Texture, TextureMap>, &SetTextures>(
                "textures", Saved)
            .Property<&KeywordsOf, &Material::SetKeywords>("keywords", Saved | Scripted)
            .Property<&Material::PassCount>("passCount")
            .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
            .Property<static_cast<Color (Material::*)() const>(&Material::GetColor),
                      static_cast<void (Material::*)(Color)>(&Material::SetColor)>("color")
            .Method<&Material::EnableKeyword>("EnableKeyword(keyword)")
            .Method<&Material::DisableKeyword>("DisableKeyword(keyword)")
            .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled(keyword)"));

    // A property block is no asset: it has no base class here, is made by its plain constructor
    // and has no Saved members. It gets the same accessors as a material, through the other
    // SheetOf.
    DeclareValues<PropertyBlock, &SheetOf>(types.Class<PropertyBlock>("Engine.PropertyBlock")
                                               .Constructor()
                                               .Method<&PropertyBlock::Clear>("Clear")
                                               .Property<&PropertyBlock::IsEmpty>("isEmpty"));
}

}  // namespace

void DeclareRenderAssets(Declarations& types) {
    DeclareTextures(types);
    DeclareMaterials(types);
}

}  // namespace Engine::Detail
