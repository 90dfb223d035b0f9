#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"
#include "engine/base/ordered_map.h"

namespace Engine::Story {

/// The settings of one part of the story engine; one object per concrete type, asked for through
/// a `ConfigurationProvider`. Files give them as ".asset" data.
class Configuration : public Asset {
protected:
    Configuration() = default;
};

class ScriptsConfiguration final : public Configuration {
public:
    std::string pathPrefix = "Scripts";  ///< Folder of the script resources.
};

/// Actors of one kind: where their pictures are and which implementation shows them.
class ActorsConfiguration : public Configuration {
public:
    std::string pathPrefix;
    std::string implementation;  ///< The actor kind that `ActorManager` makes.
    /// Kinds for single actors, by id, in place of `implementation`.
    OrderedMap<std::string, std::string> actorImplementations;
    float fadeTime = 0.3f;      ///< Seconds of a show or hide that gives none.
    float pixelsPerUnit = 100;  ///< Of the models that drawn actors draw into their pictures.

protected:
    ActorsConfiguration(std::string pathPrefix, std::string implementation)
        : pathPrefix(std::move(pathPrefix)), implementation(std::move(implementation)) {}
};

class CharactersConfiguration final : public ActorsConfiguration {
public:
    CharactersConfiguration() : ActorsConfiguration("Characters", "PictureCharacter") {}

    /// The side that the artwork of characters who turn by mirroring their picture (the
    /// skeleton characters) faces: "left", "right" or "center".
    std::string bakedLookDirection = "left";
    /// The same for single characters, by id, in place of `bakedLookDirection`.
    OrderedMap<std::string, std::string> actorBakedLookDirections;

    const std::string& BakedLookDirectionOf(const std::string& id) const {
        const auto found = actorBakedLookDirections.find(id);
        return found != actorBakedLookDirections.end() ? found->second : bakedLookDirection;
    }
};

class BackgroundsConfiguration final : public ActorsConfiguration {
public:
    /// How a background drawn from a model is fitted to the reference area, keeping its
    /// proportions: at its own size, to the area's width, to its height, or covering it all,
    /// cropped on the longer side.
    enum class Match { None, Width, Height, Cover };

    BackgroundsConfiguration() : ActorsConfiguration("Backgrounds", "PictureBackground") {}

    Match matchMode = Match::Cover;
};

class AudioConfiguration final : public Configuration {
public:
    std::string pathPrefix = "Audio";
    float musicVolume = 1;
    float soundVolume = 1;
};

class UIConfiguration final : public Configuration {
public:
    /// Templates of the custom UIs, made when the runtime starts.
    std::vector<std::string> uis;
    /// Template of a backlog message, with a `BacklogMessageView`; empty for the plain one.
    std::string backlogMessage;
    float fadeTime = 0.3f;
};

class ResourceProviderConfiguration final : public Configuration {
public:
    std::vector<std::string> providers{"Memory"};  ///< Type keys, asked in this order.
};

class TextPrinterConfiguration final : public Configuration {
public:
    float revealSpeed = 40;  ///< Characters per second; 0 shows a line at once.
    float autoDelay = 1.5f;  ///< Seconds that auto-play waits after a line is shown.
};

class EngineConfiguration final : public Configuration {
public:
    int objectsLayer = 5;
    Vector2 referenceResolution{1920, 1080};
    int sortingOrder = 100;  ///< Of the stage's canvas.
};

class StateConfiguration final : public Configuration {
public:
    /// The custom variables at the start and after each state reset, as text: "0", "true", "x".
    OrderedMap<std::string, std::string> initialVariables;
};

/// Gives the runtime its configuration objects.
class ConfigurationProvider {
public:
    virtual ~ConfigurationProvider() = default;
    /// The object for exactly that type; throws when there is none.
    virtual Ref<Configuration> GetConfiguration(const Type& type) = 0;
};

/// The story engine's own configuration: the defaults of each type, made on first request.
class DefaultConfigurationProvider final : public ConfigurationProvider {
public:
    Ref<Configuration> GetConfiguration(const Type& type) override;

private:
    std::map<const Type*, Ref<Configuration>> made;
};

/// Every declared concrete type that derives `Configuration`, by name.
std::vector<const Type*> ConfigurationTypes();

}  // namespace Engine::Story
