/*
 * Describes the story engine's classes, settings and functions to the scripting layer.
 * DeclareStoryTypes is the entry: it registers the commands, then declares the configurations, the
 * scene types and last the Engine.Story module. The module's functions look up their service on
 * each call, so nothing here holds on to a service between calls.
 */
#include "engine/story/types.h"

#include "engine/script/declare.h"
#include "engine/story/backlog.h"
#include "engine/story/choice_ui.h"
#include "engine/story/commands.h"
#include "engine/story/continue_input_ui.h"
#include "engine/story/picture_actor.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/story_host.h"
#include "engine/story/text_printer_ui.h"
#include "engine/story/ui_manager.h"
#include "engine/story/variables.h"

namespace Engine {

using namespace Story;

namespace {

// The flags shared by the settings here, which are both saved and open to scripts.
constexpr auto Setting = Saved | Scripted;

// An unknown name gives an empty value instead of an error, so a script can test whether a
// variable exists. The visit converts whichever type the variable holds.
Value GetVariable(const std::string& name) {
    const Variable* value = Runtime::Get<CustomVariables>().Get(name);
    if (!value) return {};
    return std::visit([](const auto& held) { return ToValue(held); }, *value);
}

// TrySet refuses kinds of value that a story variable cannot hold; the refusal becomes an error
// that names the kind, so a script does not go on as if the value were stored.
void SetVariable(const std::string& name, const Value& value) {
    if (!Runtime::Get<CustomVariables>().TrySet(name, value)) {
        throw Error("a story variable holds text, a number or a flag, not {}", value.KindName());
    }
}

// Turns FindUI's null into an error with the name, so that ShowUI and HideUI can use the result
// without a check.
CustomUI& UI(const std::string& name) {
    CustomUI* ui = Runtime::Get<UIManager>().FindUI(name);
    if (!ui) throw Error("the story has no UI {}", name);
    return *ui;
}

// Each class names its base, and a derived one lists just what it adds: characters and backgrounds
// get `pathPrefix`, `fadeTime` and the rest from ActorsConfiguration. The quoted names are
// separate from the C++ ones, so renaming a member leaves its declared name as it was; a new
// setting has to be added here by hand.
void DeclareConfigurations(Declarations& types) {
    types.Class<Story::Configuration, Asset>("Engine.Story.Configuration");
    types.Class<ScriptsConfiguration, Story::Configuration>("Engine.Story.ScriptsConfiguration")
        .Field<&ScriptsConfiguration::pathPrefix>("pathPrefix", Setting);
    types.Class<ActorsConfiguration, Story::Configuration>("Engine.Story.ActorsConfiguration")
        .Field<&ActorsConfiguration::pathPrefix>("pathPrefix", Setting)
        .Field<&ActorsConfiguration::implementation>("implementation", Setting)
        .Field<&ActorsConfiguration::actorImplementations>("actorImplementations", Setting)
        .Field<&ActorsConfiguration::fadeTime>("fadeTime", Setting)
        .Field<&ActorsConfiguration::pixelsPerUnit>("pixelsPerUnit", Setting);
    types
        .Class<CharactersConfiguration, ActorsConfiguration>("Engine.Story.CharactersConfiguration")
        .Field<&CharactersConfiguration::bakedLookDirection>("bakedLookDirection", Setting)
        .Field<&CharactersConfiguration::actorBakedLookDirections>("actorBakedLookDirections",
                                                                   Setting);
    using Match = BackgroundsConfiguration::Match;
    // Declared ahead of BackgroundsConfiguration, whose `matchMode` has this type. The values are
    // listed by name, so a new one needs its own entry.
    types.Enum<Match>("Engine.Story.BackgroundsConfiguration.Match", {{"None", Match::None},
                                                                      {"Width", Match::Width},
                                                                      {"Height", Match::Height},
                                                                      {"Cover", Match::Cover}});
    types
        .Class<BackgroundsConfiguration, ActorsConfiguration>(
            "Engine.Story.BackgroundsConfiguration")
        .Field<&BackgroundsConfiguration::matchMode>("matchMode", Setting);
    types.Class<AudioConfiguration, Story::Configuration>("Engine.Story.AudioConfiguration")
        .Field<&AudioConfiguration::pathPrefix>("pathPrefix", Setting)
        .Field<&AudioConfiguration::musicVolume>("musicVolume", Setting)
        .Field<&AudioConfiguration::soundVolume>("soundVolume", Setting);
    types.Class<UIConfiguration, Story::Configuration>("Engine.Story.UIConfiguration")
        .Field<&UIConfiguration::uis>("uis", Setting)
        .Field<&UIConfiguration::backlogMessage>("backlogMessage", Setting)
        .Field<&UIConfiguration::fadeTime>("fadeTime", Setting);
    types
        .Class<ResourceProviderConfiguration, Story::Configuration>(
            "Engine.Story.ResourceProviderConfiguration")
        .Field<&ResourceProviderConfiguration::providers>("providers", Setting);
    types
        .Class<TextPrinterConfiguration, Story::Configuration>(
            "Engine.Story.TextPrinterConfiguration")
        .Field<&TextPrinterConfiguration::revealSpeed>("revealSpeed", Setting)
        .Field<&TextPrinterConfiguration::autoDelay>("autoDelay", Setting);
    types.Class<EngineConfiguration, Story::Configuration>("Engine.Story.EngineConfiguration")
        .Field<&EngineConfiguration::objectsLayer>("objectsLayer", Setting)
        .Field<&EngineConfiguration::referenceResolution>("referenceResolution", Setting)
        .Field<&EngineConfiguration::sortingOrder>("sortingOrder", Setting);
    types.Class<StateConfiguration, Story::Configuration>("Engine.Story.StateConfiguration")
        .Field<&StateConfiguration::initialVariables>("initialVariables", Setting);
}

}  // namespace

// Bases are declared before the classes that derive from them, such as CustomUI before the four
// UIs and Actor before the characters and backgrounds; keep that order when adding a type.
void DeclareStoryTypes(Declarations& types) {
    RegisterEngineCommands();
    DeclareConfigurations(types);

    types.Class<Script, Asset>("Engine.Story.Script").Hidden();
    types.Class<Story::Command>("Engine.Story.Command");
    types.Class<StoryHost, Behaviour>("Engine.Story.StoryHost").Hidden();
    // `visible` is declared with its getter alone; scripts change it through Show and Hide, which
    // the derived UIs below inherit.
    types.Class<CustomUI, Behaviour>("Engine.Story.CustomUI")
        .Field<&CustomUI::fadeTime>("fadeTime", Setting)
        .Field<&CustomUI::visibleOnAwake>("visibleOnAwake", Setting)
        .Property<&CustomUI::IsVisible>("visible")
        .Method<&CustomUI::Show>("Show")
        .Method<&CustomUI::Hide>("Hide");
    types.Class<ContinueInputUI, CustomUI>("Engine.Story.ContinueInputUI");
    types.Class<TextPrinterUI, CustomUI>("Engine.Story.TextPrinterUI");
    types.Class<ChoiceUI, CustomUI>("Engine.Story.ChoiceUI");
    types.Class<BacklogUI, CustomUI>("Engine.Story.BacklogUI");
    // A view of one backlog message, derived from Behaviour and not from CustomUI, so it has no
    // Show, Hide or fade settings. Its two text fields are settings, while the message and author
    // are given by getters.
    types.Class<BacklogMessageView, Behaviour>("Engine.Story.BacklogMessageView")
        .Field<&BacklogMessageView::messageText>("messageText", Setting)
        .Field<&BacklogMessageView::authorText>("authorText", Setting)
        .Property<&BacklogMessageView::Message>("message")
        .Property<&BacklogMessageView::Author>("author");
    // The three properties are getters on the shared base, so they serve characters and
    // backgrounds alike.
    types.Class<Actor, Behaviour>("Engine.Story.Actor")
        .Property<&Actor::Id>("id")
        .Property<&Actor::Appearance>("appearance")
        .Property<&Actor::IsVisible>("visible");
    types.Class<CharacterActor, Actor>("Engine.Story.CharacterActor");
    types.Class<BackgroundActor, Actor>("Engine.Story.BackgroundActor");
    types.Class<PictureCharacter, CharacterActor>("Engine.Story.PictureCharacter").Hidden();
    types.Class<PictureBackground, BackgroundActor>("Engine.Story.PictureBackground").Hidden();
    DeclareActorRendering(types);

    // The text in brackets gives the parameter names. The lambdas fetch the player or UI when
    // called, so these declarations can be made before the runtime has started; `initialized` lets
    // a script check for that.
    types.Module("Engine.Story")
        .StaticProperty<&Runtime::IsInitialized>("initialized")
        .Static<&GetVariable>("GetVariable(name)")
        .Static<&SetVariable>("SetVariable(name, value)")
        .Static("ShowUI(name)", [](const std::string& name) { UI(name).Show(); })
        .Static("HideUI(name)", [](const std::string& name) { UI(name).Hide(); })
        .Static("GetAutoPlay", [] { return Runtime::Get<ScriptPlayer>().AutoPlay(); })
        .Static("SetAutoPlay(on)", [](bool on) { Runtime::Get<ScriptPlayer>().SetAutoPlay(on); });
}

}  // namespace Engine
