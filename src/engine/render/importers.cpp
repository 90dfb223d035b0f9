#include "engine/assets/importer.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"

namespace Engine::Detail {

void AddRenderImporters() {
    // A picture file gives a texture first, and a sprite of the whole picture when one is asked
    // for.
    const std::initializer_list<std::string_view> images = {".png", ".jpg", ".jpeg"};
    AddImporter(images, TypeOf<Texture>(),
                [](const AssetFile& file) -> Ref<Object> { return Texture::Decode(file.bytes); });
    AddImporter(images, TypeOf<Sprite>(), [](const AssetFile& file) -> Ref<Object> {
        return Sprite::Create(file.LoadAs<Texture>());
    });
    AddImporter({".glsl", ".shader"}, TypeOf<Shader>(), [](const AssetFile& file) -> Ref<Object> {
        return Shader::Parse(file.bytes, file.path);
    });
    AddSettingsImporter(".mat", TypeOf<Material>());
}

}  // namespace Engine::Detail
