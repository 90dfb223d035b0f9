/*
 * Describes the toolkit's drawable types to a Declarations registry: the vertex record, pixel
 * images, fonts, and the graphics built on Graphic. Small free functions adapt C++ calls whose
 * shape does not suit direct registration, and the font declaration also hooks font files into
 * asset importing. Image, RawImage and Text keep their builder in a variable, because Setting is a
 * free function that takes the builder as an argument and so cannot join the chain.
 */
#include "engine/assets/importer.h"
#include "engine/toolkit/declare_setting.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"

namespace Engine {
namespace {

using Detail::Setting;

// Returns a copy of the positions in vertex order, without uv or colour. They are as stored in the
// mesh: the layout's transform, which drawing applies later, is not included.
std::vector<Vector3> Positions(const Graphic& graphic) {
    std::vector<Vector3> positions;
    for (const UiVertex& vertex : graphic.Mesh().vertices) positions.push_back(vertex.position);
    return positions;
}

// Matches the importer's general signature by returning Ref<Object>, although the object made is a
// Font.
Ref<Object> ImportFont(const AssetFile& file) {
    return Make<Font>(file.bytes);
}

// Takes both vectors by value and moves them on, so the graphic gets buffers that nobody else
// holds. The indices count into this same vertex list, from zero.
void SetMesh(MeshGraphic& graphic, std::vector<UiVertex> vertices,
             std::vector<std::uint32_t> indices) {
    graphic.SetMesh(std::move(vertices), std::move(indices));
}

}  // namespace

void DeclareToolkitGraphics(Declarations& types) {
    types.Record<UiVertex>("Engine.UiVertex")
        .Constructor<Vector3, Vector2, Color>("New(position, uv, color)")
        .Field<&UiVertex::position>("position")
        .Field<&UiVertex::uv>("uv")
        .Field<&UiVertex::color>("color");

    // Touch is registered under the name Apply. Drawing uploads the bytes again only when
    // Revision() differs from the one it last sent.
    types.Class<Pixels, Asset>("Engine.Pixels")
        .Constructor<int, int, int>("New(width, height, channels)")
        .Property<&Pixels::Width>("width")
        .Property<&Pixels::Height>("height")
        .Method<&Pixels::SetPixel>("SetPixel(x, y, color)")
        .Method<&Pixels::Touch>("Apply");
    types.Class<Font, Asset>("Engine.Font")
        .Static<&Font::Default>("Default")
        .Static<&Font::FromFile>("FromFile(path)");
    // Ties the three file extensions to the Font type, so ImportFont receives such a file's bytes.
    AddImporter({".ttf", ".otf", ".ttc"}, TypeOf<Font>(), ImportFont);

    using G = Graphic;
    // The raycastTarget getter reads the public field directly, but writes go through
    // SetRaycastTarget. Declaring it as a Field would skip that setter.
    types.Class<G, Behaviour>("Engine.Graphic")
        .Requires<RectLayout>()
        .Property<&G::GetColor, &G::SetColor>("color", Saved | Scripted)
        .Property<[](const G& self) { return self.raycastTarget; }, &G::SetRaycastTarget>(
            "raycastTarget", Saved | Scripted)
        .Field<&G::material>("material", Saved | Scripted)
        .Property<&G::MeshRevision>("meshRevision")
        .Method<&Positions>("GetVertexPositions")
        .Method<&G::SetMeshDirty>("SetMeshDirty")
        .Method<&G::Raycast>("Raycast(point)");

    using I = Image;
    types.Enum<I::ImageType>("Engine.Image.Type", {{"Simple", I::ImageType::Simple},
                                                   {"Sliced", I::ImageType::Sliced},
                                                   {"Filled", I::ImageType::Filled}});
    types.Enum<I::FillMethod>("Engine.Image.FillMethod", {{"Horizontal", I::FillMethod::Horizontal},
                                                          {"Vertical", I::FillMethod::Vertical},
                                                          {"Radial90", I::FillMethod::Radial90},
                                                          {"Radial180", I::FillMethod::Radial180},
                                                          {"Radial360", I::FillMethod::Radial360}});
    auto image = types.Class<I, G>("Engine.Image")
                     .Property<&I::Sprite, &I::SetSprite>("sprite", Saved | Scripted)
                     .Method<&I::SetNativeSize>("SetNativeSize");
    Setting<&I::type>(image, "type");
    Setting<&I::fillMethod>(image, "fillMethod");
    Setting<&I::fillOrigin>(image, "fillOrigin");
    Setting<&I::fillAmount>(image, "fillAmount");
    Setting<&I::fillClockwise>(image, "fillClockwise");
    Setting<&I::fillCenter>(image, "fillCenter");
    Setting<&I::preserveAspect>(image, "preserveAspect");
    // Declared as an ordinary field with explicit flags, unlike the options above that go through
    // Setting.
    image.Field<&I::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold", Saved | Scripted);

    auto raw = types.Class<RawImage, G>("Engine.RawImage");
    Setting<&RawImage::texture>(raw, "texture");
    Setting<&RawImage::uvRect>(raw, "uvRect");

    types.Class<MeshGraphic, G>("Engine.MeshGraphic")
        .Field<&MeshGraphic::texture>("texture", Saved | Scripted)
        .Method<&SetMesh>("SetMesh(vertices, indices)");

    using T = Text;
    // Text and font have setters of their own, while the preferred sizes are getters only and
    // cannot be assigned.
    auto text = types.Class<T, G>("Engine.Text")
                    .Property<&T::GetText, &T::SetText>("text", Saved | Scripted)
                    .Property<&T::GetFont, &T::SetFont>("font", Saved | Scripted)
                    .Property<&T::PreferredWidth>("preferredWidth")
                    .Property<&T::PreferredHeight>("preferredHeight")
                    .Method<&T::LinkAt>("LinkAt(point)");
    Setting<&T::fontSize>(text, "fontSize");
    Setting<&T::alignment>(text, "alignment");
    Setting<&T::lineSpacing>(text, "lineSpacing");
    Setting<&T::richText>(text, "richText");
    Setting<&T::wrap>(text, "wrap");
}

}  // namespace Engine
