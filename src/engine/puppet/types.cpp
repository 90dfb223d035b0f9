/*
 * Makes the puppet classes known to scripts and to saving, and teaches the asset system to read
 * ".puppet" files. DeclarePuppetTypes is the entry point: it declares the model types, then the
 * controllers and the raycaster, and last registers the importer, which hands the file's bytes to
 * PuppetData::Parse. Members are mostly bound straight to C++ getters, methods and fields; the
 * raycast goes through an adapter, because its C++ form fills a span that the caller owns.
 */
#include "engine/puppet/types.h"

#include "engine/assets/importer.h"
#include "engine/puppet/puppet.h"
#include "engine/script/declare.h"

namespace Engine {
namespace {

/// Lua asks for at most `capacity` hits, ten when it gives none.
std::vector<PuppetHit> RaycastFromLua(const PuppetRaycaster& self, Ray ray,
                                      std::optional<int> capacity,
                                      std::optional<float> maxDistance) {
    // Raycast writes into elements that exist already, so the list gets its full size first. A
    // negative capacity becomes 0, and for an empty list Raycast returns 0 at once.
    std::vector<PuppetHit> hits(std::max(0, capacity.value_or(10)));
    // Cuts the list to the hits found: with ten places and three hits, Lua gets a list of three
    // and no blank entries.
    hits.resize(
        self.Raycast(ray, hits, maxDistance.value_or(std::numeric_limits<float>::infinity())));
    return hits;
}

void DeclareModel(Declarations& types) {
    types.Class<PuppetData, Asset>("Engine.PuppetData")
        .Property<&PuppetData::VertexCount>("vertexCount")
        .Method<&PuppetData::FindParameter>("FindParameter(id)");
    types.Class<PuppetDrawableRenderer, Component>("Engine.PuppetDrawableRenderer")
        .Property<&PuppetDrawableRenderer::Id>("id")
        .Property<&PuppetDrawableRenderer::Index>("index")
        .Property<&PuppetDrawableRenderer::Order>("order")
        .Property<&PuppetDrawableRenderer::Model>("model")
        .Property<&PuppetDrawableRenderer::GetMeshRenderer>("meshRenderer")
        .Property<&PuppetDrawableRenderer::GetMesh>("mesh");
    // Assigning `data` goes through SetData, so a model that is awake rebuilds its drawables and
    // returns its parameters to their defaults. `renderers` has no setter, as Build alone fills
    // that list.
    types.Class<PuppetModel, Behaviour>("Engine.PuppetModel")
        .Property<&PuppetModel::Data, &PuppetModel::SetData>("data", Saved | Scripted)
        .Method<&PuppetModel::GetParameter>("GetParameter(id)")
        .Method<&PuppetModel::SetParameter>("SetParameter(id, value)")
        .Method<&PuppetModel::ForceUpdateNow>("ForceUpdateNow")
        .Property<&PuppetModel::Renderers>("renderers");
}

void DeclareControllers(Declarations& types) {
    using M = PuppetSortingMode;
    types.Enum<M>("Engine.PuppetSortingMode", {{"BackToFrontZ", M::BackToFrontZ},
                                               {"FrontToBackZ", M::FrontToBackZ},
                                               {"BackToFrontOrder", M::BackToFrontOrder},
                                               {"FrontToBackOrder", M::FrontToBackOrder}});
    using R = PuppetRenderController;
    // The settings are plain fields, so writing one runs no code of the controller; `Arrange` is
    // declared beside them as a method to call.
    types.Class<R, Behaviour>("Engine.PuppetRenderController")
        .Field<&R::sortingMode>("sortingMode", Saved | Scripted)
        .Field<&R::sortingOrder>("sortingOrder", Saved | Scripted)
        .Field<&R::depthStep>("depthStep", Saved | Scripted)
        .Field<&R::cameraToFace>("cameraToFace", Saved | Scripted)
        .Property<&R::Renderers>("renderers")
        .Method<&R::Arrange>("Arrange");
    // Declared without members of its own: the type is there to be named and attached.
    types.Class<PuppetLookTarget, Component>("Engine.PuppetLookTarget");
    using L = PuppetLookController;
    types.Class<L, Behaviour>("Engine.PuppetLookController")
        .Field<&L::center>("center", Saved | Scripted)
        .Field<&L::target>("target", Saved | Scripted)
        .Field<&L::reach>("reach", Saved | Scripted)
        .Field<&L::damping>("damping", Saved | Scripted)
        .Property<&L::Direction>("direction");
    // The opening has a getter and a setter but no Saved flag, unlike the settings of the
    // controllers above.
    types.Class<PuppetMouthController, Behaviour>("Engine.PuppetMouthController")
        .Property<&PuppetMouthController::MouthOpening, &PuppetMouthController::SetMouthOpening>(
            "mouthOpening");
    types.Record<PuppetHit>("Engine.PuppetHit")
        .Field<&PuppetHit::drawable>("drawable")
        .Field<&PuppetHit::distance>("distance")
        .Field<&PuppetHit::localPosition>("localPosition")
        .Field<&PuppetHit::worldPosition>("worldPosition");
    // The free function takes the raycaster as its first parameter, which lets it be declared as a
    // method of the class.
    types.Class<PuppetRaycaster, Component>("Engine.PuppetRaycaster")
        .Method<&RaycastFromLua>("Raycast(ray, capacity, maxDistance)");
}

}  // namespace

void DeclarePuppetTypes(Declarations& types) {
    DeclareModel(types);
    DeclareControllers(types);
    AddImporter({".puppet"}, TypeOf<PuppetData>(), [](const AssetFile& file) -> Ref<Object> {
        // The parser knows textures only by name; this lookup wraps the name in a script value and
        // converts that to a texture reference. Nothing is caught here, so an error from Parse
        // reaches whoever asked for the import.
        return PuppetData::Parse(
            file.bytes, [](const std::string& name) { return ToValue(name).As<Ref<Texture>>(); });
    });
}

}  // namespace Engine
