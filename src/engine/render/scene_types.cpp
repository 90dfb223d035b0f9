/*
 * Makes meshes, renderers, cameras, command buffers and the pipeline settings known to scripts,
 * under the names they use there. DeclareRenderScene runs four groups of declarations on one
 * Declarations object, and chained calls describe a class by its base, fields, properties and
 * methods. Engine functions are bound directly where their signature fits. Small functions and
 * lambdas step in where a script may leave out arguments or pass null, or where it wants a list
 * that the engine stores in another form.
 */
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/command_buffer.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_feature.h"
#include "engine/script/declare.h"

namespace Engine::Detail {
namespace {

// The mesh stores whole vertices, so the list is built anew at each read. A script that changes an
// element must assign the list back for the mesh to see it, and does well to read it once before a
// loop.
std::vector<Vector3> PositionsOf(const Mesh& mesh) {
    std::vector<Vector3> list;
    for (const Vertex& vertex : mesh.Vertices()) list.push_back(vertex.position);
    return list;
}
std::vector<Vector2> UvsOf(const Mesh& mesh) {
    std::vector<Vector2> list;
    for (const Vertex& vertex : mesh.Vertices()) list.push_back(vertex.uv);
    return list;
}
std::vector<Color> ColorsOf(const Mesh& mesh) {
    std::vector<Color> list;
    for (const Vertex& vertex : mesh.Vertices()) list.push_back(vertex.color);
    return list;
}
void SetPositions(Mesh& mesh, std::vector<Vector3> list) {
    mesh.SetVertices(std::move(list));
}

// A copy with references of its own: cameras may be enabled or disabled while a script walks it,
// and those in it stay alive.
std::vector<Ref<Camera>> AllCameras() {
    return {Camera::Enabled().begin(), Camera::Enabled().end()};
}

// A double holds whole numbers exactly up to 2 to the 53rd.
double DrawCallCount() {
    return double(Graphics::DrawCalls());
}

void DeclareMeshes(Declarations& types) {
    // A property with two functions has a getter and a setter; one with a single function, such as
    // `vertexCount`, can only be read.
    types.Class<Mesh, Asset>("Engine.Mesh")
        .Static<&Mesh::Create>("New")
        .Property<&PositionsOf, &SetPositions>("vertices")
        .Property<&UvsOf, &Mesh::SetUvs>("uv")
        .Property<&ColorsOf, &Mesh::SetColors>("colors")
        .Property<&Mesh::VertexCount>("vertexCount")
        .Property<&Mesh::SubMeshCount, &Mesh::SetSubMeshCount>("subMeshCount")
        .Method("SetTriangles(indices, subMesh)",
                [](Mesh& self, const std::vector<int>& indices, std::optional<int> subMesh) {
                    // Without a sub-mesh the indices go to sub-mesh 0.
                    self.SetTriangles(indices, subMesh.value_or(0));
                })
        .Method("GetTriangles(subMesh)",
                [](Mesh& self, std::optional<int> subMesh) {
                    // The same default as in SetTriangles, so the two match when both leave it
                    // out.
                    return self.GetTriangles(subMesh.value_or(0));
                })
        .Method<&Mesh::Clear>("Clear");
}

void DeclareRenderers(Declarations& types) {
    // `material` is slot 0 of `sharedMaterials`, so the list alone is flagged as saved.
    types.Class<Renderer, Behaviour>("Engine.Renderer")
        .Field<&Renderer::sharedMaterials>("sharedMaterials", Saved | Scripted)
        .Property<&Renderer::GetMaterial, &Renderer::SetMaterial>("material")
        .Field<&Renderer::sortingOrder>("sortingOrder", Saved | Scripted)
        .Field<&Renderer::drawsItself>("drawsItself", Saved | Scripted)
        .Method<&Renderer::SetPropertyBlock>("SetPropertyBlock(block)")
        .Method<&Renderer::GetPropertyBlock>("GetPropertyBlock(block)");
    types.Class<MeshFilter, Component>("Engine.MeshFilter")
        .Field<&MeshFilter::mesh>("mesh", Saved | Scripted);
    // The mesh comes from a MeshFilter on the same object; without one the renderer draws nothing
    // and its bounds shrink to a point.
    types.Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
        .Requires<MeshFilter>()
        .Field<&MeshRenderer::firstSubMesh>("firstSubMesh", Saved | Scripted);
    types.Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Field<&SpriteRenderer::sprite>("sprite", Saved | Scripted)
        .Field<&SpriteRenderer::color>("color", Saved | Scripted)
        .Field<&SpriteRenderer::flipX>("flipX", Saved | Scripted)
        .Field<&SpriteRenderer::flipY>("flipY", Saved | Scripted);
}

void DeclareCameras(Declarations& types) {
    // Scripts know the values by these names, so a new enumerator needs an entry here as well.
    types.Enum<ClearFlags>("Engine.ClearFlags", {{"Color", ClearFlags::Color},
                                                 {"Depth", ClearFlags::Depth},
                                                 {"Nothing", ClearFlags::Nothing}});
    types.Enum<CameraKind>("Engine.CameraKind",
                           {{"Base", CameraKind::Base}, {"Overlay", CameraKind::Overlay}});
    using C = Camera;
    // What has to be saved is a field; the pixel sizes and the aspect come from functions and have
    // no setter.
    types.Class<C, Behaviour>("Engine.Camera")
        .Field<&C::clearFlags>("clearFlags", Saved | Scripted)
        .Field<&C::backgroundColor>("backgroundColor", Saved | Scripted)
        .Field<&C::orthographic>("orthographic", Saved | Scripted)
        .Field<&C::orthographicSize>("orthographicSize", Saved | Scripted)
        .Field<&C::fieldOfView>("fieldOfView", Saved | Scripted)
        .Field<&C::nearClipPlane>("nearClipPlane", Saved | Scripted)
        .Field<&C::farClipPlane>("farClipPlane", Saved | Scripted)
        .Field<&C::rect>("rect", Saved | Scripted)
        .Field<&C::cullingMask>("cullingMask", Saved | Scripted)
        .Field<&C::depth>("depth", Saved | Scripted)
        .Field<&C::kind>("kind", Saved | Scripted)
        .Field<&C::stack>("stack", Saved | Scripted)
        .Field<&C::targetTexture>("targetTexture", Saved | Scripted)
        .Property<&C::PixelRect>("pixelRect")
        .Property<&C::PixelWidth>("pixelWidth")
        .Property<&C::PixelHeight>("pixelHeight")
        .Property<&C::Aspect>("aspect")
        .Method<&C::ScreenPointToRay>("ScreenPointToRay(position)")
        .Method<&C::ScreenToWorldPoint>("ScreenToWorldPoint(position)")
        .Method<&C::WorldToScreenPoint>("WorldToScreenPoint(position)")
        .Method<&C::ViewportToWorldPoint>("ViewportToWorldPoint(position)")
        .Method<&C::WorldToViewportPoint>("WorldToViewportPoint(position)")
        .Method<&C::Render>("Render")
        .StaticProperty<&C::Main>("main")
        .StaticProperty<&AllCameras>("allCameras");
}

void DeclareDrawing(Declarations& types) {
    types.Class<CommandBuffer>("Engine.CommandBuffer")
        .Static("New(name)",
                [](std::optional<std::string> name) {
                    return CommandBuffer::Create(name.value_or(""));
                })
        .Field<&CommandBuffer::name>("name")
        .Property<&CommandBuffer::CommandCount>("commandCount")
        .Method<&CommandBuffer::Clear>("Clear")
        .Method<&CommandBuffer::ClearRenderTarget>("ClearRenderTarget(depth, color, background)")
        .Method("SetRenderTarget(texture)",
                [](CommandBuffer& self, Ref<RenderTexture> target) {
                    // Null becomes the default RenderTargetId, which is whatever target is active
                    // when the command runs.
                    self.SetRenderTarget(target ? RenderTargetId(target) : RenderTargetId());
                })
        .Method("Blit(source, target, material, pass)",
                [](CommandBuffer& self, Ref<Texture> source, Ref<RenderTexture> target,
                   Ref<Material> material, std::optional<int> pass) {
                    // A null source or target means the active one here too. The pass defaults to
                    // 0, a single pass, unlike in DrawRenderer.
                    self.Blit(source ? RenderTargetId(source) : RenderTargetId(),
                              target ? RenderTargetId(target) : RenderTargetId(), material,
                              pass.value_or(0));
                })
        .Method("DrawRenderer(renderer, material, subMesh, pass)",
                [](CommandBuffer& self, Ref<Renderer> renderer, Ref<Material> material,
                   std::optional<int> subMesh, std::optional<int> pass) {
                    // Pass -1 asks for all passes: DrawRenderer(r, m) draws sub-mesh 0 with each
                    // pass of m, while DrawRenderer(r, m, 1, 0) draws sub-mesh 1 with pass 0
                    // alone.
                    self.DrawRenderer(renderer, material, subMesh.value_or(0), pass.value_or(-1));
                });

    types.Module("Engine.Graphics")
        .Static("Blit(source, target, material, pass)",
                [](Texture& source, RenderTexture* target, Material* material,
                   std::optional<int> pass) {
                    // Called at once, where the command buffer's Blit waits for Execute. The
                    // source is a reference and must be given; target and material are pointers
                    // and may be null.
                    Graphics::Blit(&source, target, material, pass.value_or(0));
                })
        .Static("ExecuteCommandBuffer(buffer)", [](CommandBuffer& buffer) { buffer.Execute(); })
        .StaticProperty<&DrawCallCount>("drawCalls");

    using Event = RenderPassEvent;
    types.Enum<Event>("Engine.RenderPassEvent",
                      {{"BeforeRendering", Event::BeforeRendering},
                       {"BeforeRenderingOpaques", Event::BeforeRenderingOpaques},
                       {"AfterRenderingOpaques", Event::AfterRenderingOpaques},
                       {"BeforeRenderingTransparents", Event::BeforeRenderingTransparents},
                       {"AfterRenderingTransparents", Event::AfterRenderingTransparents},
                       {"BeforeRenderingPostProcessing", Event::BeforeRenderingPostProcessing},
                       {"AfterRenderingPostProcessing", Event::AfterRenderingPostProcessing},
                       {"AfterRendering", Event::AfterRendering}});
    // Has no constructor here: AddRenderPasses is pure virtual, so the class cannot be made by
    // itself.
    types.Class<RendererFeature, Asset>("Engine.RendererFeature")
        .Field<&RendererFeature::isActive>("isActive", Saved | Scripted);
    types.Class<PipelineAsset, Asset>("Engine.PipelineAsset")
        .Constructor()
        .Field<&PipelineAsset::rendererFeatures>("rendererFeatures", Saved | Scripted)
        .Field<&PipelineAsset::supportsCameraOpaqueTexture>("supportsCameraOpaqueTexture",
                                                            Saved | Scripted)
        .Field<&PipelineAsset::supportsHDR>("supportsHDR", Saved | Scripted);
    // A camera reads the asset when it collects its passes, so a change made while it draws takes
    // effect with the next camera.
    types.Module("Engine.GraphicsSettings")
        .StaticProperty<&Pipeline::CurrentAsset, &Pipeline::SetCurrentAsset>("renderPipelineAsset");

    // The file is left to SaveAtEndOfFrame, so a script should not count on it when the call
    // returns.
    types.Module("Engine.ScreenCapture")
        .Static("CaptureScreenshot(path)",
                [](const std::string& path) { ScreenCapture::SaveAtEndOfFrame(path); })
        .Static<&ScreenCapture::AsTexture>("CaptureScreenshotAsTexture");
}

}  // namespace

// A new group of types has to be called from here, since the functions above are local to this
// file.
void DeclareRenderScene(Declarations& types) {
    DeclareMeshes(types);
    DeclareRenderers(types);
    DeclareCameras(types);
    DeclareDrawing(types);
}

}  // namespace Engine::Detail
