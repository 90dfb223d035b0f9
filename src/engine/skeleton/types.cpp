/*
 * Binds the skeleton classes to the names under which the rest of the engine reaches them, in
 * three groups: the data and its skeleton, the playback state, and the two components. One entry
 * point runs the groups and then adds an importer that turns the bytes of an asset into skeleton
 * data. The quoted names are the outward ones and need not match the C++ members, as with "Event"
 * for `OnEvent`, so renaming a member need not change them.
 */
#include "engine/skeleton/types.h"

#include "engine/assets/importer.h"
#include "engine/render/renderer.h"
#include "engine/script/declare.h"
#include "engine/skeleton/skeleton.h"

namespace Engine {
namespace {

void DeclareData(Declarations& types) {
    types.Class<SkeletonData, Asset>("Engine.SkeletonData")
        .Field<&SkeletonData::skeletonName>("skeletonName", Scripted | ReadOnly)
        .Method("FindAnimation(name)", [](const SkeletonData& self, const std::string& name) {
            // The caller learns only whether the animation exists; the animation itself is not
            // handed out.
            return self.FindAnimation(name) != nullptr;
        });
    types.Record<SkeletonEvent>("Engine.SkeletonEvent")
        .Field<&SkeletonEvent::name>("name")
        .Field<&SkeletonEvent::intValue>("intValue")
        .Field<&SkeletonEvent::floatValue>("floatValue")
        .Field<&SkeletonEvent::stringValue>("stringValue")
        .Field<&SkeletonEvent::time>("time");
    // `data` has a getter and no setter, so a skeleton cannot be moved to other data through this
    // binding.
    types.Class<Skeleton>("Engine.Skeleton")
        .Field<&Skeleton::color>("color")
        .Property<&Skeleton::DataRef>("data")
        .Method<&Skeleton::SetToSetupPose>("SetToSetupPose")
        .Method<&Skeleton::SetBonesToSetupPose>("SetBonesToSetupPose")
        .Method<&Skeleton::SetSlotsToSetupPose>("SetSlotsToSetupPose")
        .Method<&Skeleton::SetAttachment>("SetAttachment(slot, attachment)");
}

void DeclareState(Declarations& types) {
    using D = AnimationStateData;
    types.Class<D>("Engine.AnimationStateData")
        .Field<&D::defaultMix>("defaultMix")
        .Property<&D::SkeletonDataRef>("skeletonData")
        .Method<&D::SetMix>("SetMix(from, to, duration)");
    using E = TrackEntry;
    // The properties are given a getter alone, so playback progress such as `animationTime` can be
    // read through them but not set, while the fields bind the members directly. The six callbacks
    // at the end carry the same names as those of the state below.
    types.Class<E>("Engine.TrackEntry")
        .Property<&E::TrackIndex>("trackIndex")
        .Property<&E::AnimationName>("animationName")
        .Property<&E::AnimationDuration>("animationDuration")
        .Property<&E::AnimationTime>("animationTime")
        .Property<&E::IsComplete>("isComplete")
        .Property<&E::MixingFrom>("mixingFrom")
        .Property<&E::Next>("next")
        .Field<&E::loop>("loop")
        .Field<&E::timeScale>("timeScale")
        .Field<&E::delay>("delay")
        .Field<&E::trackTime>("trackTime")
        .Field<&E::mixDuration>("mixDuration")
        .Field<&E::alpha>("alpha")
        .Field<&E::Start>("Start")
        .Field<&E::Interrupt>("Interrupt")
        .Field<&E::End>("End")
        .Field<&E::Complete>("Complete")
        .Field<&E::Dispose>("Dispose")
        .Field<&E::OnEvent>("Event");
    using S = AnimationState;
    // The text in brackets names the parameters in the order the lambda takes them after `self`,
    // so the two must change together. Both lambdas take the animation by its name.
    types.Class<S>("Engine.AnimationState")
        .Property<&S::Data>("Data")
        .Field<&S::timeScale>("timeScale")
        .Method("SetAnimation(trackIndex, animationName, loop)",
                [](S& self, int track, const std::string& name, bool loop) {
                    return self.SetAnimation(track, name, loop);
                })
        .Method("AddAnimation(trackIndex, animationName, loop, delay)",
                [](S& self, int track, const std::string& name, bool loop, float delay) {
                    return self.AddAnimation(track, name, loop, delay);
                })
        .Method<&S::SetEmptyAnimation>("SetEmptyAnimation(trackIndex, mixDuration)")
        .Method<&S::AddEmptyAnimation>("AddEmptyAnimation(trackIndex, mixDuration, delay)")
        .Method<&S::ClearTrack>("ClearTrack(trackIndex)")
        .Method<&S::ClearTracks>("ClearTracks")
        .Method<&S::GetCurrent>("GetCurrent(trackIndex)")
        .Method<&S::Update>("Update(delta)")
        .Field<&S::Start>("Start")
        .Field<&S::Interrupt>("Interrupt")
        .Field<&S::End>("End")
        .Field<&S::Complete>("Complete")
        .Field<&S::Dispose>("Dispose")
        .Field<&S::OnEvent>("Event");
}

void DeclareRenderers(Declarations& types) {
    using R = SkeletonRenderer;
    // The component fills the filter's mesh and hands its materials to the mesh renderer, so it
    // needs both on its object. The data goes through `SetData`, not straight to the member,
    // because new data needs a new skeleton.
    types.Class<R, Behaviour>("Engine.SkeletonRenderer")
        .Requires<MeshFilter>()
        .Requires<MeshRenderer>()
        .Property<&R::Data, &R::SetData>("skeletonData", Saved | Scripted)
        .Property<&R::GetSkeleton>("Skeleton")
        .Method<&R::UpdateMesh>("UpdateMesh");
    using A = SkeletonAnimation;
    // The name, the loop flag and the time scale are saved, but the state is not. `AnimationState`
    // and `state` are two names for the same getter.
    types.Class<A, SkeletonRenderer>("Engine.SkeletonAnimation")
        .Field<&A::animationName>("AnimationName", Saved | Scripted)
        .Field<&A::loop>("loop", Saved | Scripted)
        .Field<&A::timeScale>("timeScale", Saved | Scripted)
        .Property<&A::State>("AnimationState")
        .Property<&A::State>("state");
}

}  // namespace

void DeclareSkeletonTypes(Declarations& types) {
    DeclareData(types);
    DeclareState(types);
    DeclareRenderers(types);
    // The parser is given a function for textures: it passes a name, and the conversion of a
    // string value to a texture reference does the lookup.
    AddImporter({".skeleton"}, TypeOf<SkeletonData>(), [](const AssetFile& file) -> Ref<Object> {
        return SkeletonData::Parse(
            file.bytes, [](const std::string& name) { return ToValue(name).As<Ref<Texture>>(); });
    });
}

}  // namespace Engine
