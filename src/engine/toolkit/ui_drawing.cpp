/*
 * Batches UI meshes into as few draw calls as their order allows and keeps GL textures for images
 * held in memory. Install hooks Draw into the screen overlay; Draw then passes each canvas graphic
 * to AddGraphic, followed by the immediate shapes and glyphs. For every mesh, Begin picks the
 * material, texture and clip, and Append adds the geometry; Flush sends what has gathered. All of
 * them share one global State, so Begin must come before Append, and a last Flush must end the
 * frame.
 */
#include "engine/toolkit/ui_drawing.h"

#include <unordered_map>

#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/immediate.h"

namespace Engine::UiDrawing {
namespace {

/// The GL side of an image in memory, sent again when its revision moves on.
struct Uploaded {
    // Weak, so the cache does not keep an image alive, and a dead entry can be recognised.
    WeakRef<Pixels> pixels;
    Ref<Texture> texture;
    std::uint64_t revision = 0;
};

// The clip member is what the gathering batch wants, while appliedClip is what Graphics was last
// given. Material and texture are raw pointers, meaningful only while a frame is being drawn.
struct State {
    bool installed = false;
    int drawCalls = 0;
    std::unordered_map<const Pixels*, Uploaded> uploads;
    Ref<Texture> white;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    std::optional<Rect> appliedClip;
};

State& state = Global<State>();

float Held(float channel) {
    return channel < 0 ? 0 : channel > 1 ? 1 : channel;
}

// Made on first use and then kept. Sampling it gives white everywhere, so untextured geometry
// shows its vertex colours.
Texture& White() {
    if (!state.white) {
        state.white = Texture::Create(1, 1);
        state.white->SetPixel(0, 0, Color::White());
        state.white->Apply(false);
    }
    return *state.white;
}

Texture& Upload(Pixels& pixels) {
    Uploaded& entry = state.uploads[&pixels];
    if (entry.pixels != &pixels) {
        // A new image, or one that lives where a destroyed one lived.
        entry = {WeakRef<Pixels>(&pixels), Texture::Create(pixels.Width(), pixels.Height()), 0};
    }
    if (entry.revision != pixels.Revision()) {
        Bitmap image{pixels.Width(), pixels.Height(), {}};
        const std::vector<std::uint8_t>& bytes = pixels.Bytes();
        if (pixels.Channels() == 4) {
            image.pixels.assign(bytes.begin(), bytes.end());
        } else {
            // Any channel count but 4 is read as one alpha byte per pixel over white: bytes 0 and
            // 128 become 255,255,255,0 and 255,255,255,128.
            image.pixels.resize(bytes.size() * 4, char(255));
            for (std::size_t i = 0; i < bytes.size(); ++i) image.pixels[i * 4 + 3] = char(bytes[i]);
        }
        entry.texture->SetBitmap(std::move(image));
        entry.texture->Apply(false);
        entry.revision = pixels.Revision();
    }
    return *entry.texture;
}

void ForgetDeadUploads() {
    // Entries of destroyed images, and their textures, stay until the map holds 64; from there on
    // each drawn frame scans it.
    if (state.uploads.size() < 64) return;
    std::erase_if(state.uploads, [](const auto& entry) { return !entry.second.pixels; });
}

// A null source fails both casts, as does an object of another type, and both get the white
// texture.
Texture& TextureOf(const Ref<Object>& source) {
    if (auto* texture = dynamic_cast<Texture*>(source.Get())) return *texture;
    if (auto* pixels = dynamic_cast<Pixels*>(source.Get())) return Upload(*pixels);
    return White();
}

// Does nothing to GL when no indices are waiting, so a change of state without geometry costs no
// draw call. Clearing the vectors keeps their capacity for the next batch.
void Flush() {
    if (!state.indices.empty()) {
        if (state.clip != state.appliedClip) {
            Graphics::SetClip(state.clip);
            state.appliedClip = state.clip;
        }
        Graphics::DrawTriangles(state.vertices, state.indices, *state.material, state.texture);
        ++state.drawCalls;
    }
    state.vertices.clear();
    state.indices.clear();
}

void Begin(Material& material, Texture& texture, std::optional<Rect> clip) {
    if (state.material != &material || state.texture != &texture || state.clip != clip) {
        // Must run before the new state is stored, since Flush draws the waiting geometry with the
        // old material, texture and clip.
        Flush();
        state.material = &material;
        state.texture = &texture;
        state.clip = clip;
    }
}

/// Appends a mesh placed by `toScreen`, each colour held to 0..1 and then multiplied by `tint`.
void Append(const UiMesh& mesh, const Matrix4& toScreen, Color tint) {
    // Mesh indices count from zero, so they are shifted past what the batch holds: after 4
    // vertices, 0, 1, 2 become 4, 5, 6. Begin may empty the batch, so this is read after it.
    const auto first = std::uint32_t(state.vertices.size());
    for (const UiVertex& corner : mesh.vertices) {
        const Color held{Held(corner.color.r), Held(corner.color.g), Held(corner.color.b),
                         Held(corner.color.a)};
        state.vertices.push_back(
            {toScreen.TransformPoint(corner.position), corner.uv, held * tint});
    }
    for (std::uint32_t index : mesh.indices) state.indices.push_back(first + index);
}

void AddGraphic(Graphic& graphic) {
    const UiMesh& mesh = graphic.Mesh();
    // Leaving before Begin keeps an empty graphic from splitting the batch around it.
    if (mesh.indices.empty()) return;
    Material* material = dynamic_cast<Material*>(graphic.material.Get());
    Begin(material ? *material : SpriteRenderer::DefaultMaterial(),
          TextureOf(graphic.MainTexture()), graphic.ClipRect());
    const Color tint = graphic.Tint();
    // Group alpha multiplies the tint's own: 0.5 in a group at 0.5 draws at 0.25. With no group
    // enabled the lookup is skipped and 1 is used.
    const float alpha = CanvasGroup::EnabledCount() ? CanvasGroup::AlphaOf(graphic.Owner()) : 1;
    Append(mesh, graphic.Layout().LocalToWorld(), tint.WithAlpha(tint.a * alpha));
}

/// A texture reads as a sprite of the whole picture: a picture that a template names where any
/// object will do loads as its texture.
std::optional<SpriteFrame> ReadSprite(const Object& object) {
    if (const auto* texture = dynamic_cast<const Texture*>(&object)) {
        const Vector2 size{float(texture->Width()), float(texture->Height())};
        return SpriteFrame{
            const_cast<Texture*>(texture), size, {0, 0, size.x, size.y}, {}, nullptr};
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // A sprite without a texture gives no frame, the same answer as for an object of another type.
    if (!sprite || !sprite->texture) return std::nullopt;
    const Texture& texture = *sprite->texture;
    return SpriteFrame{sprite->texture,
                       {float(texture.Width()), float(texture.Height())},
                       sprite->rect,
                       sprite->border,
                       nullptr};
}

bool AnyBaseCamera() {
    for (Camera* camera : Camera::Enabled()) {
        if (camera->kind == CameraKind::Base) return true;
    }
    return false;
}

void Draw() {
    // Reset before the early return, so a frame without any UI reports 0 and not the previous
    // count.
    state.drawCalls = 0;
    const std::span<Canvas* const> canvases = Canvas::Stack();
    const UiMesh& shapes = Immediate::Shapes();
    const UiMesh& glyphs = Immediate::Glyphs();
    if (canvases.empty() && shapes.indices.empty() && glyphs.indices.empty()) return;
    const auto width = float(RenderTarget::ActiveWidth());
    const auto height = float(RenderTarget::ActiveHeight());
    Graphics::SetViewport({0, 0, width, height});
    // Without a camera nothing else clears the screen, and the UI would draw over the last frame.
    if (!AnyBaseCamera()) Graphics::Clear(true, true, Color{0, 0, 0, 1});
    // One unit is one pixel, with the origin at the lower left, so immediate geometry needs only
    // the identity matrix. The wide depth range leaves room for graphics moved or turned in z.
    Graphics::SetViewProjection({}, Graphics::Orthographic(0, width, 0, height, -1e6f, 1e6f));
    // No real material has a null address, so the first Begin always stores fresh state and never
    // matches pointers left from the last frame.
    state.material = nullptr;
    state.appliedClip.reset();
    for (Canvas* canvas : canvases) canvas->ForEachGraphic(AddGraphic);
    const Matrix4 identity;
    if (!shapes.indices.empty()) {
        Begin(SpriteRenderer::DefaultMaterial(), White(), std::nullopt);
        Append(shapes, identity, Color::White());
    }
    if (!glyphs.indices.empty()) {
        Begin(SpriteRenderer::DefaultMaterial(), Upload(*Immediate::GlyphTexture()), std::nullopt);
        Append(glyphs, identity, Color::White());
    }
    Flush();
    // Lifts a clip left by the last batch, which would otherwise cut whatever is drawn next.
    if (state.appliedClip) Graphics::SetClip(std::nullopt);
    // Comes after the final Flush, because a waiting batch holds its texture by raw pointer only.
    ForgetDeadUploads();
}

}  // namespace

void Install() {
    // The exchange sets the flag and returns its old value, so later calls stop here; adding Draw
    // twice would draw the UI twice.
    if (std::exchange(state.installed, true)) return;
    Pipeline::OnScreenOverlay().Add(Draw);
    Sprites::SetReader(ReadSprite);
}

int LastDrawCalls() {
    return state.drawCalls;
}

}  // namespace Engine::UiDrawing
