/*
 * Records drawing commands as closures and replays them in order. The recording methods copy their
 * arguments into closures in `commands`; `Execute` hands every closure the same `Run`, which holds
 * the temporaries by name and the target, viewport and matrices found at the start. Targets are
 * looked up during the replay, so a name may be recorded before its temporary exists. When the
 * replay ends, even by a throw, the temporaries are given back and the earlier state is set again.
 */
#include "engine/render/command_buffer.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/properties.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace Engine {

// The state of one replay. Its initializers read the graphics state, so it must be built before
// any command changes it.
struct CommandBuffer::Run {
    const CommandBuffer& buffer;
    RenderTexture* started = nullptr;
    Matrix4 view = Graphics::View(), projection = Graphics::Projection();
    Rect viewport = Graphics::GetViewport();
    std::map<std::string, Ref<RenderTexture>, std::less<>> temporaries;

    /// Null means the screen.
    RenderTexture* TargetOf(const RenderTargetId& id) {
        // Active means the target at the start of `Execute`, not the one set by an earlier
        // command.
        if (id.IsActive()) return started;
        if (!id.temporary.empty()) return &Temporary(id.temporary);
        auto* target = dynamic_cast<RenderTexture*>(id.texture.Get());
        if (!target)
            throw Error("{}: {} cannot be drawn into", buffer.ToString(), id.texture->ToString());
        return target;
    }
    Texture& TextureOf(const RenderTargetId& id) {
        // Any texture can be read, so this comes before `TargetOf`, which accepts render textures
        // only.
        if (id.texture) return *id.texture;
        RenderTexture* target = TargetOf(id);
        return target ? *target : RenderTarget::Screen();
    }
    RenderTexture& Temporary(const std::string& name) {
        const auto found = temporaries.find(name);
        if (found == temporaries.end()) {
            throw Error("{}: no temporary \"{}\"", buffer.ToString(), name);
        }
        return *found->second;
    }
};

Ref<CommandBuffer> CommandBuffer::Create(std::string name) {
    Ref<CommandBuffer> buffer = new CommandBuffer();
    buffer->name = std::move(name);
    return buffer;
}

void CommandBuffer::SetRenderTarget(RenderTargetId target) {
    commands.push_back([target](Run& run) { RenderTarget::Set(run.TargetOf(target)); });
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
    commands.push_back([=](Run&) { Graphics::Clear(depth, color, background); });
}

void CommandBuffer::SetViewport(Rect pixels) {
    commands.push_back([pixels](Run&) { Graphics::SetViewport(pixels); });
}

void CommandBuffer::SetProjectionMatrix(const Matrix4& projection) {
    // The other matrix is read during the replay, so it keeps what an earlier command set.
    commands.push_back(
        [projection](Run&) { Graphics::SetViewProjection(Graphics::View(), projection); });
}

void CommandBuffer::SetViewMatrix(const Matrix4& view) {
    commands.push_back([view](Run&) { Graphics::SetViewProjection(view, Graphics::Projection()); });
}

void CommandBuffer::DrawMesh(Ref<Mesh> mesh, const Matrix4& matrix, Ref<Material> material,
                             int subMesh, int pass, const PropertySheet* block) {
    if (!mesh || !material) throw Error("{}: DrawMesh needs a mesh and a material", ToString());
    // Copied, because the caller's sheet may be gone or changed when the command runs.
    const PropertySheet values = block ? *block : PropertySheet();
    commands.push_back([=](Run&) {
        Graphics::DrawMesh(*mesh, subMesh, matrix, *material, pass,
                           values.IsEmpty() ? nullptr : &values);
    });
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int subMesh,
                                 int pass) {
    if (!renderer || !material) {
        throw Error("{}: DrawRenderer needs a renderer and a material", ToString());
    }
    // Held weakly, so the buffer does not keep the renderer alive; one destroyed before the replay
    // is skipped. The material is held by a `Ref`.
    const WeakRef<Renderer> weak = renderer;
    commands.push_back([=](Run&) {
        if (weak) weak->DrawWith(*material, subMesh, pass);
    });
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId target, Ref<Material> material,
                         int pass) {
    commands.push_back([=](Run& run) {
        Texture& from = run.TextureOf(source);
        RenderTexture* to = run.TargetOf(target);
        Texture& into = to ? static_cast<Texture&>(*to) : RenderTarget::Screen();
        // A null target stands for the screen on both sides, so blitting the screen onto itself is
        // compared too.
        if (&from == &into) {
            // A texture cannot be read while it is drawn into, so the copy goes round a temporary.
            const Ref<RenderTexture> copy =
                RenderTexture::GetTemporary(from.Width(), from.Height());
            Graphics::Blit(&from, copy.Get());
            // The material applies only on the way back; using it in both copies would run its
            // effect twice.
            Graphics::Blit(copy.Get(), to, material.Get(), pass);
            RenderTexture::ReleaseTemporary(*copy);
        } else {
            Graphics::Blit(&from, to, material.Get(), pass);
        }
    });
}

void CommandBuffer::GetTemporary(std::string temporary, int width, int height, int depthBits,
                                 FilterMode filter) {
    commands.push_back([=](Run& run) {
        // Checked in the replay, so a bad size throws from `Execute`, not from the recording.
        if (width < 1 || height < 1) {
            throw Error("{}: a temporary \"{}\" of {} × {} pixels", run.buffer.ToString(),
                        temporary, width, height);
        }
        Ref<RenderTexture>& slot = run.temporaries[temporary];
        // Taking a name again gives the earlier texture back first, or this run would lose track
        // of it.
        if (slot) RenderTexture::ReleaseTemporary(*slot);
        slot = RenderTexture::GetTemporary(width, height, depthBits, filter);
    });
}

void CommandBuffer::ReleaseTemporary(std::string temporary) {
    commands.push_back([temporary](Run& run) {
        const auto found = run.temporaries.find(temporary);
        // An unknown or already released name is ignored here, unlike in `Run::Temporary`.
        if (found == run.temporaries.end()) return;
        RenderTexture::ReleaseTemporary(*found->second);
        run.temporaries.erase(found);
    });
}

void CommandBuffer::SetGlobalFloat(std::string property, float value) {
    commands.push_back([=](Run&) { GlobalProperties::Sheet().SetFloat(property, value); });
}

void CommandBuffer::SetGlobalInt(std::string property, int value) {
    // A float holds every whole number exactly only up to 16777216; 16777217 becomes 16777216.
    SetGlobalFloat(std::move(property), float(value));
}

void CommandBuffer::SetGlobalVector(std::string property, Vector4 value) {
    commands.push_back([=](Run&) { GlobalProperties::Sheet().SetVector(property, value); });
}

void CommandBuffer::SetGlobalColor(std::string property, Color value) {
    commands.push_back([=](Run&) { GlobalProperties::Sheet().SetColor(property, value); });
}

void CommandBuffer::SetGlobalTexture(std::string property, RenderTargetId texture) {
    commands.push_back(
        [=](Run& run) { GlobalProperties::Sheet().SetTexture(property, &run.TextureOf(texture)); });
}

void CommandBuffer::EnableKeyword(std::string keyword) {
    commands.push_back([keyword](Run&) { GlobalProperties::EnableKeyword(keyword); });
}

void CommandBuffer::DisableKeyword(std::string keyword) {
    commands.push_back([keyword](Run&) { GlobalProperties::DisableKeyword(keyword); });
}

void CommandBuffer::Execute() {
    Graphics::EnsureContext();
    Run run{*this, RenderTarget::Active()};
    // Keeps the starting target alive until `restore`, declared later and so destroyed earlier,
    // has set it again.
    const Ref<RenderTexture> keep = run.started;
    struct Restore {
        Run& run;
        ~Restore() {
            Camera* camera = Camera::Current();
            for (auto& [name, texture] : run.temporaries) {
                // Global textures set by the buffer may still point at temporaries that this
                // camera's later drawing reads, so they go back only once it is done.
                if (camera) {
                    camera->ReleaseWhenDrawn(texture);
                } else {
                    RenderTexture::ReleaseTemporary(*texture);
                }
            }
            // A destructor must not let an exception out, which would end the program.
            try {
                RenderTarget::Set(run.started);
            } catch (const Error& error) {
                Report(error);
            }
            Graphics::SetViewport(run.viewport);
            Graphics::SetViewProjection(run.view, run.projection);
        }
    } restore{run};
    // Outside a camera the replay starts from default matrices; `run` has already saved the
    // earlier ones.
    if (!Camera::Current()) Graphics::SetViewProjection({}, {});
    // A command may record into this same buffer, so the list is copied first.
    const std::vector<Command> list = commands;
    for (const Command& command : list) command(run);
}

}  // namespace Engine
