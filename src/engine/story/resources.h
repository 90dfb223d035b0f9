#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/task.h"

namespace Engine::Story {

/// A loaded resource: the story's own path ("Characters/Alice/happy") and the object, which is
/// none when the load found nothing of the wanted type.
struct Resource {
    std::string path;
    Ref<Object> object;

    bool IsValid() const { return static_cast<bool>(object); }
};

struct Folder {
    std::string path;
};

/// The paths among `paths` that lie directly in `folder` ("UI" holds "UI/Panel", not
/// "UI/Panels/Name"); an empty folder is the root.
std::vector<std::string> PathsInFolder(const std::vector<std::string>& paths,
                                       const std::string& folder);
/// Each folder directly under `folder` that one of `paths` lies in, once, in the order found.
std::vector<Folder> FoldersInFolder(const std::vector<std::string>& paths,
                                    const std::string& folder);

class ResourceProvider;

/// One piece of a provider's work. A provider makes one per request; it sets its result and ends.
template <class Result>
class Runner {
public:
    Runner(ResourceProvider& provider, std::string path)
        : provider(provider), path(std::move(path)) {}
    virtual ~Runner() = default;

    virtual Task Run() = 0;
    const Result& GetResult() const { return result; }

protected:
    void SetResult(Result value) { result = std::move(value); }

    ResourceProvider& provider;
    const std::string path;

private:
    Result result{};
};

using LoadRunner = Runner<Resource>;
using LocateResourcesRunner = Runner<std::vector<std::string>>;
using LocateFoldersRunner = Runner<std::vector<Folder>>;

/// Where resources come from: a location cache of known paths and their types, the loads that are
/// running, and the resources loaded, each by path. Subclasses say how a path is loaded, found and
/// let go of. Main thread only; loads may span frames.
class ResourceProvider {
public:
    virtual ~ResourceProvider();

    virtual bool SupportsType(const Type& type) const = 0;

    /// The resource at `path` as a `type`, loaded once and then shared; an invalid one when
    /// there is none. A failure of the load reaches the caller.
    virtual TaskOf<Resource> LoadResource(std::string path, const Type& type);
    /// The known paths directly in `folder`.
    virtual TaskOf<std::vector<std::string>> LocateResources(std::string folder);
    virtual TaskOf<std::vector<Folder>> LocateFolders(std::string folder);

    /// Lets go of a loaded resource; harmless for one that is not loaded.
    void UnloadResource(const std::string& path);
    bool IsLoaded(const std::string& path) const { return loaded.contains(path); }
    /// The resources loaded now, in the order they were loaded.
    std::vector<Resource> LoadedResources() const;
    /// Loads finished over loads started.
    float LoadProgress() const { return progress; }

    /// Known paths, with their types where known.
    void AddLocation(const std::string& path, const Type* type) { locations[path] = type; }
    const OrderedMap<std::string, const Type*>& Locations() const { return locations; }

protected:
    virtual std::unique_ptr<LoadRunner> CreateLoadRunner(const std::string& path,
                                                         const Type& type) = 0;
    virtual std::unique_ptr<LocateResourcesRunner> CreateLocateResourcesRunner(
        const std::string& folder);
    virtual std::unique_ptr<LocateFoldersRunner> CreateLocateFoldersRunner(
        const std::string& folder);
    /// Lets go of what a resource holds; the provider has already forgotten it.
    virtual void DisposeResource(const Resource& resource) { (void)resource; }

    /// The running load of `path`, reused by a second request for the same type.
    struct RunningLoad {
        const Type* type;
        TaskHandle task;
        std::shared_ptr<std::optional<Resource>> result;
    };
    std::map<std::string, RunningLoad> running;
    OrderedMap<std::string, Resource> loaded;

    /// Records a finished load as loaded, when it found something.
    void Remember(const Resource& resource);
    void UpdateLoadProgress();

private:
    OrderedMap<std::string, const Type*> locations;
    int started = 0;
    int finished = 0;
    float progress = 1;
};

/// A provider of objects that code hands it by path: the story's own, for content made at run
/// time and for tests.
class MemoryResourceProvider final : public ResourceProvider {
public:
    void Add(const std::string& path, Ref<Object> object);
    void Remove(const std::string& path);

    bool SupportsType(const Type&) const override { return true; }

protected:
    std::unique_ptr<LoadRunner> CreateLoadRunner(const std::string& path,
                                                 const Type& type) override;

private:
    OrderedMap<std::string, Ref<Object>> objects;
};

}  // namespace Engine::Story
