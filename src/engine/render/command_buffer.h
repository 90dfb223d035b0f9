#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace Engine {

class Renderer;

/// Where a command buffer draws or copies: a texture, a temporary of the buffer by its name, or,
/// when it is neither, the target that is active when the buffer runs (a camera's).
struct RenderTargetId {
    Ref<Texture> texture;
    std::string temporary;

    RenderTargetId() = default;
    template <std::derived_from<Texture> T>
    RenderTargetId(const Ref<T>& texture) : texture(texture) {}
    RenderTargetId(std::string temporary) : temporary(std::move(temporary)) {}
    RenderTargetId(const char* temporary) : temporary(temporary) {}

    bool IsActive() const { return !texture && temporary.empty(); }
};

/// Drawing recorded to run later, at once, with `Execute`. It can be cleared and recorded again
/// each frame. A draw keeps a copy of its property block as it was when recorded. Main thread
/// only.
class CommandBuffer final : public Object {
public:
    std::string name;

    static Ref<CommandBuffer> Create(std::string name = "");

    void Clear() { commands.clear(); }
    int CommandCount() const { return int(commands.size()); }

    /// Also makes the viewport the whole target.
    void SetRenderTarget(RenderTargetId target);
    void ClearRenderTarget(bool depth, bool color, Color background);
    void SetViewport(Rect pixels);
    void SetProjectionMatrix(const Matrix4& projection);
    void SetViewMatrix(const Matrix4& view);

    /// `pass` -1 draws every pass.
    void DrawMesh(Ref<Mesh> mesh, const Matrix4& matrix, Ref<Material> material, int subMesh = 0,
                  int pass = -1, const PropertySheet* block = nullptr);
    void DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int subMesh = 0,
                      int pass = -1);
    /// Copies `source` into `target` through `material` (a plain copy when it is null); the two
    /// may be the same.
    void Blit(RenderTargetId source, RenderTargetId target, Ref<Material> material = nullptr,
              int pass = 0);

    /// A temporary render texture known by `temporary` until released. One that the buffer does
    /// not release goes back to the pool when the camera that is drawing has drawn, or when
    /// `Execute` ends outside any camera. A size below 1 is an error then.
    void GetTemporary(std::string temporary, int width, int height, int depthBits = 0,
                      FilterMode filter = FilterMode::Bilinear);
    void ReleaseTemporary(std::string temporary);

    void SetGlobalFloat(std::string property, float value);
    /// An int, for a shader's int uniform; kept as a float of the same whole value, as materials
    /// keep theirs.
    void SetGlobalInt(std::string property, int value);
    void SetGlobalVector(std::string property, Vector4 value);
    void SetGlobalColor(std::string property, Color value);
    void SetGlobalTexture(std::string property, RenderTargetId texture);
    void EnableKeyword(std::string keyword);
    void DisableKeyword(std::string keyword);

    /// Runs the commands in order, then makes the target, viewport and matrices what they were
    /// before. Inside a camera's drawing it starts with the camera's matrices, elsewhere with the
    /// identity. An error stops it there and reaches the caller.
    void Execute();

private:
    struct Run;
    using Command = std::function<void(Run&)>;

    std::vector<Command> commands;
};

}  // namespace Engine
