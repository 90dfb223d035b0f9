/*
 * Declares the novel classes to the engine, so that files and scripts can reach them under the
 * quoted names. `DeclareNovelTypes` registers the story commands, lets `DeclareResources` add the
 * resource types and their provider, and then declares the utility module, the commands and the
 * panels. The quoted names are separate from the C++ ones: renaming a class leaves its outside
 * name alone, while changing a string breaks whatever refers to it.
 */
#include "host/novel/types.h"

#include "engine/script/declare.h"
#include "host/novel/assigned_resources.h"
#include "host/novel/configuration_provider.h"
#include "host/novel/control_panels.h"
#include "host/novel/hit_ray_test.h"
#include "host/novel/input_panels.h"
#include "host/novel/loading_panel.h"
#include "host/novel/lock_resolution_ui.h"
#include "host/novel/novel_commands.h"
#include "host/novel/storlit_util.h"

namespace Corvane {

using Engine::Behaviour;
using Engine::Saved;
using Engine::Scripted;
using Engine::Story::CustomUI;

namespace {

// For fields that are both kept in saved data and open to scripts; both flags are needed for that.
constexpr auto Setting = Saved | Scripted;

// Serves the input panels that have the same three members. A type without one of them fails to
// compile here, so a panel with a different shape needs its own declaration.
template <class T>
void DeclareInputPanel(Engine::Declarations& types, std::string_view name) {
    // The type of the chain depends on `T`, so each member template needs the `template` keyword;
    // without it the `<` would be read as a comparison.
    types.Class<T, Behaviour>(name)
        .template StaticField<&T::PARENT>("PARENT")
        .template StaticField<&T::ON_CONFIRM_BUTTON_CLICK>("ON_CONFIRM_BUTTON_CLICK")
        .template Field<&T::confirmButton>("confirmButton", Setting);
}

void DeclareResources(Engine::Declarations& types) {
    using namespace AssignedResources;
    using R = AssignedResource;
    // The same data is declared twice, as fields in lower case and as properties with a capital,
    // and names differing only in case stay distinct. The five constructor arguments are all
    // strings, so the compiler does not notice if their order stops matching the signature text.
    types.Record<R>("Storlit.AssignedResources.Runtime.AssignedResource")
        .Constructor<std::string, std::string, std::string, std::string, std::string>(
            "New(name, fixPath, pathPrefix, type, path)")
        .Field<&R::name>("name", Setting)
        .Field<&R::fixPath>("fixPath", Setting)
        .Field<&R::pathPrefix>("pathPrefix", Setting)
        .Field<&R::type>("type", Setting)
        .Field<&R::path>("path", Setting)
        .Property<&R::Name>("Name")
        .Property<&R::FixPath>("FixPath")
        .Property<&R::PathPrefix>("PathPrefix")
        .Property<&R::Type>("Type")
        .Property<&R::Path>("Path");
    using A = Corvane::AssignedResources::AssignedResources;
    // `A` is spelled out from `Corvane` because the using-directive above makes the bare name
    // `AssignedResources` ambiguous between the namespace and the class inside it. The two
    // `Static` entries are called on the class, the two `Method` entries on an instance.
    types.Class<A, Engine::Asset>("Storlit.AssignedResources.Runtime.AssignedResources")
        .Constant("GAME_FRAMEWORK_RESOURCES_PATH", A::GAME_FRAMEWORK_RESOURCES_PATH)
        .StaticField<&A::Instance>("Instance")
        .Field<&A::resources>("resources", Setting)
        .Static<&A::GetResourcesInfo>("GetResourcesInfo")
        .Static<&A::GetAssignedResourcesInfo>("GetAssignedResourcesInfo")
        .Method<&A::GetAssignedResourceInfos>("GetAssignedResourceInfos")
        .Method<&A::AddResources>("AddResources(resource)");
    // An action rather than a declaration: it registers the provider side with the story engine,
    // so calling this function has an effect beyond `types`.
    AssignedResourceProviderManager::Register();
}

}  // namespace

void DeclareNovelTypes(Engine::Declarations& types) {
    using namespace Storlit;
    // This is what makes `novel` and `gameMain` usable as command names in story scripts; the
    // class declarations further down do not register those aliases.
    RegisterNovelCommands();
    DeclareResources(types);

    // The static fields are bound to the variables themselves, so Lua and the commands work on the
    // same storage. A script that sets `PLAYING` to false therefore ends the wait in `PlayTask`,
    // even though the chapter has not switched back.
    types.Module("Corvane.Storlit.StorlitUtil")
        .StaticField<&StorlitUtil::OVERLAY>("OVERLAY")
        .StaticField<&StorlitUtil::PLAYING>("PLAYING")
        .StaticField<&StorlitUtil::AUTOPLAY>("AUTOPLAY")
        .StaticField<&StorlitUtil::RESULTS>("RESULTS")
        .Static<&StorlitUtil::Init>("Init(callback)")
        .Static<&StorlitUtil::InitAsync>("InitAsync(callback)")
        .Static<&StorlitUtil::Play>("Play(scriptName, labelName, overlay, data, callback)")
        .Static<&StorlitUtil::ExecuteCommand>("ExecuteCommand(text)");
    // Only the name and the base are declared, since `Label` and `ScriptName` are listed by the
    // command's own `Parameters`.
    types.Class<SwitchToNovelMode, Engine::Story::Command>("Corvane.Storlit.SwitchToNovelMode");
    // `Create` and `ExecuteAsync` let Lua leave novel mode without a story script; the latter
    // supplies the empty cancellation token itself.
    types
        .Class<SwitchToGameMainMode, Engine::Story::Command>("Corvane.Storlit.SwitchToGameMainMode")
        .Static<&SwitchToGameMainMode::Create>("Create")
        .Method<&SwitchToGameMainMode::ExecuteAsync>("ExecuteAsync");

    // The click callbacks are static, so one assignment serves every panel of this class, while
    // the buttons belong to each instance.
    types.Class<CommonControlPanel, Behaviour>("Corvane.Storlit.CommonControlPanel")
        .StaticField<&CommonControlPanel::ON_SKIP_BUTTON_CLICK>("ON_SKIP_BUTTON_CLICK")
        .StaticField<&CommonControlPanel::ON_AUTO_BUTTON_CLICK>("ON_AUTO_BUTTON_CLICK")
        .StaticField<&CommonControlPanel::ON_SETTING_BUTTON_CLICK>("ON_SETTING_BUTTON_CLICK")
        .StaticField<&CommonControlPanel::ON_HIDE_BUTTON_CLICK>("ON_HIDE_BUTTON_CLICK")
        .StaticField<&CommonControlPanel::ON_LOG_BUTTON_CLICK>("ON_LOG_BUTTON_CLICK")
        .StaticField<&CommonControlPanel::ON_EXPAND_BUTTON_CLICK>("ON_EXPAND_BUTTON_CLICK")
        .Field<&CommonControlPanel::skipButton>("skipButton", Setting)
        .Field<&CommonControlPanel::autoButton>("autoButton", Setting)
        .Field<&CommonControlPanel::autoOff>("autoOff", Setting)
        .Field<&CommonControlPanel::autoOn>("autoOn", Setting)
        .Field<&CommonControlPanel::hideButton>("hideButton", Setting)
        .Field<&CommonControlPanel::logButton>("logButton", Setting)
        .Field<&CommonControlPanel::expandButton>("expandButton", Setting);
    types.Class<CommonStorlitLuaUI, CustomUI>("Corvane.Storlit.CommonStorlitLuaUI")
        .StaticField<&CommonStorlitLuaUI::AWAKE_FUNCTIONS>("AWAKE_FUNCTIONS")
        .StaticField<&CommonStorlitLuaUI::VISIBLE_FUNCTIONS>("VISIBLE_FUNCTIONS")
        .StaticField<&CommonStorlitLuaUI::NO_VISIBLE_FUNCTIONS>("NO_VISIBLE_FUNCTIONS")
        .Field<&CommonStorlitLuaUI::typeName>("typeName", Setting);
    types.Class<CommonSkipPanel, Behaviour>("Corvane.Storlit.CommonSkipPanel")
        .StaticField<&CommonSkipPanel::ON_CANCEL_BUTTON_CLICK>("ON_CANCEL_BUTTON_CLICK")
        .StaticField<&CommonSkipPanel::ON_CONFIRM_BUTTON_CLICK>("ON_CONFIRM_BUTTON_CLICK")
        .Field<&CommonSkipPanel::cancelButton>("cancelButton", Setting)
        .Field<&CommonSkipPanel::confirmButton>("confirmButton", Setting);
    types.Class<CustomBacklogMessage, Engine::Story::BacklogMessageView>(
        "Corvane.Storlit.CustomBacklogMessage");
    types.Class<CustomLoadingPanel, CustomUI>("Corvane.Storlit.CustomLoadingPanel")
        .Field<&CustomLoadingPanel::background>("background", Setting);
    // A further panel with the same three members needs just one more line here.
    DeclareInputPanel<InputPlayerNameUI>(types, "Corvane.Storlit.InputPlayerNameUI");
    DeclareInputPanel<InputRestaurantNameUI>(types, "Corvane.Storlit.InputRestaurantNameUI");
    DeclareInputPanel<SelectGenderUI>(types, "Corvane.Storlit.SelectGenderUI");
    DeclareInputPanel<StartMailUI>(types, "Corvane.Storlit.StartMailUI");
    // The last two fields hold run-time state of the bars, so they are declared without `Setting`,
    // unlike the layout references.
    types.Class<LockResolutionUI, CustomUI>("Corvane.Storlit.LockResolutionUI")
        .Field<&LockResolutionUI::container>("container", Setting)
        .Field<&LockResolutionUI::center>("center", Setting)
        .Field<&LockResolutionUI::parent>("parent", Setting)
        .Field<&LockResolutionUI::barTemplate>("barTemplate", Setting)
        .Field<&LockResolutionUI::cacheResolution>("cacheResolution")
        .Field<&LockResolutionUI::initialized>("initialized");
    // Declared under its bare name, without the `Corvane.Storlit.` prefix of the panels; whatever
    // refers to it has to use exactly that.
    types.Class<HitRayTest, Behaviour>("HitRayTest")
        .Field<&HitRayTest::mcamera>("mcamera", Setting)
        .Field<&HitRayTest::test_go>("test_go", Setting)
        .Field<&HitRayTest::ray>("ray", Setting);
}

}  // namespace Corvane
