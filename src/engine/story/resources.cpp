/*
 * Serves loads by path and answers folder questions by string work on the known paths. A request
 * first joins a running load of the same path and type, then looks among the loaded resources, and
 * failing both has the subclass make a runner, whose task writes into a slot that the waiting
 * requests share. Finished loads that found something move from `running` to `loaded`, and
 * unloading clears a path from both. The in-memory provider at the end plugs in through
 * `CreateLoadRunner` alone and keeps the base's folder runners.
 */
#include "engine/story/resources.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine::Story {

namespace {

/// The part of `path` after `folder` and its slash, or nothing when it lies elsewhere.
std::optional<std::string_view> Below(std::string_view path, const std::string& folder) {
    if (folder.empty()) return path;
    // The size test leaves at least one character after the slash and keeps the index below in
    // range. With folder "UI", "UI/Panel" gives "Panel", while "UI/" is too short and "UIX/Panel"
    // has no slash at index 2.
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) ||
        path[folder.size()] != '/') {
        return std::nullopt;
    }
    return path.substr(folder.size() + 1);
}

// Takes the runner by value, so that it lives in the coroutine's frame for as long as the load.
// `out` is filled after `Run` has returned; a load that fails or is stopped leaves it empty, which
// is what `LoadResource` tests for.
Task RunLoad(std::unique_ptr<LoadRunner> runner, std::shared_ptr<std::optional<Resource>> out) {
    co_await runner->Run();
    *out = runner->GetResult();
}

// Answers a locate request from the provider's location cache with a plain search function,
// without waiting. The paths are read when it runs, not when it is made, so locations added in
// between count.
template <class Result>
class FromLocations final : public Runner<Result> {
public:
    using Find = Result (*)(const std::vector<std::string>&, const std::string&);
    FromLocations(ResourceProvider& provider, std::string folder, Find find)
        : Runner<Result>(provider, std::move(folder)), find(find) {}

    Task Run() override {
        std::vector<std::string> paths;
        for (const auto& [path, type] : this->provider.Locations()) paths.push_back(path);
        this->SetResult(find(paths, this->path));
        co_return;
    }

private:
    Find find;
};

}  // namespace

std::vector<std::string> PathsInFolder(const std::vector<std::string>& paths,
                                       const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        const auto rest = Below(path, folder);
        if (rest && rest->find('/') == std::string_view::npos) found.push_back(path);
    }
    return found;
}

std::vector<Folder> FoldersInFolder(const std::vector<std::string>& paths,
                                    const std::string& folder) {
    std::vector<Folder> found;
    for (const std::string& path : paths) {
        const auto rest = Below(path, folder);
        if (!rest) continue;
        const std::size_t slash = rest->find('/');
        if (slash == std::string_view::npos) continue;
        // For folder "UI" and path "UI/Panels/Name" the rest is "Panels/Name", its slash is at 6,
        // and the result is "UI/Panels". Under the root no slash is put in front.
        std::string sub =
            (folder.empty() ? "" : folder + "/") + std::string(rest->substr(0, slash));
        if (std::none_of(found.begin(), found.end(),
                         [&](const Folder& f) { return f.path == sub; })) {
            found.push_back({std::move(sub)});
        }
    }
    return found;
}

ResourceProvider::~ResourceProvider() {
    // The tasks belong to the scene side and could outlive the provider, while their runners hold
    // a reference to it.
    for (auto& [path, load] : running) load.task.Stop();
}

TaskOf<Resource> ResourceProvider::LoadResource(std::string path, const Type& type) {
    if (auto found = running.find(path); found != running.end()) {
        if (found->second.type == &type) {
            // A copy, because the request that started the load erases the entry once the task
            // ends, and `found` would then dangle. The copy also keeps the result slot alive.
            const RunningLoad load = found->second;
            co_await load.task;
            if (!load.result->has_value()) throw Error("the load of {} did not finish", path);
            co_return **load.result;
        }
        // The path is being loaded as another type: that load is stopped, and requests waiting for
        // it get an error, not a resource of the wrong type.
        UnloadResource(path);
    }
    if (const Resource* had = Find(loaded, path)) {
        if (had->object && &had->object->GetType() == &type) co_return *had;
        UnloadResource(path);
    }
    auto result = std::make_shared<std::optional<Resource>>();
    TaskHandle task = StartTask(RunLoad(CreateLoadRunner(path, type), result));
    // A task that ended within `StartTask` gets no entry, since there is nothing left to join; it
    // still counts as started.
    if (task.IsRunning()) running[path] = {&type, task, result};
    ++started;
    UpdateLoadProgress();
    // Called on success and on failure alike, so that a failed load counts as finished and the
    // progress can still reach 1.
    const auto done = [&] {
        running.erase(path);
        ++finished;
        UpdateLoadProgress();
    };
    try {
        co_await task;
    } catch (...) {
        done();
        throw;
    }
    done();
    // No exception and no result means that the task was stopped from outside, as `UnloadResource`
    // does.
    if (!result->has_value()) throw Error("the load of {} was stopped", path);
    // An invalid result is returned but not kept, so the next request for the path tries again.
    Remember(**result);
    co_return **result;
}

TaskOf<std::vector<std::string>> ResourceProvider::LocateResources(std::string folder) {
    // The runner is held in this coroutine's frame across the wait, and its result is copied out
    // before it goes.
    const std::unique_ptr<LocateResourcesRunner> runner = CreateLocateResourcesRunner(folder);
    co_await runner->Run();
    co_return runner->GetResult();
}

TaskOf<std::vector<Folder>> ResourceProvider::LocateFolders(std::string folder) {
    const std::unique_ptr<LocateFoldersRunner> runner = CreateLocateFoldersRunner(folder);
    co_await runner->Run();
    co_return runner->GetResult();
}

std::unique_ptr<LocateResourcesRunner> ResourceProvider::CreateLocateResourcesRunner(
    const std::string& folder) {
    return std::make_unique<FromLocations<std::vector<std::string>>>(*this, folder, &PathsInFolder);
}

std::unique_ptr<LocateFoldersRunner> ResourceProvider::CreateLocateFoldersRunner(
    const std::string& folder) {
    return std::make_unique<FromLocations<std::vector<Folder>>>(*this, folder, &FoldersInFolder);
}

void ResourceProvider::UnloadResource(const std::string& path) {
    if (auto found = running.find(path); found != running.end()) {
        found->second.task.Stop();
        running.erase(found);
    }
    const auto found = loaded.find(path);
    if (found == loaded.end()) return;
    // Taken out of the map before it is disposed of, so that an override of `DisposeResource` that
    // asks the provider finds the path gone.
    const Resource resource = std::move(found->second);
    loaded.erase(path);
    DisposeResource(resource);
}

std::vector<Resource> ResourceProvider::LoadedResources() const {
    std::vector<Resource> list;
    for (const auto& [path, resource] : loaded) list.push_back(resource);
    return list;
}

void ResourceProvider::Remember(const Resource& resource) {
    if (resource.IsValid()) loaded[resource.path] = resource;
}

void ResourceProvider::UpdateLoadProgress() {
    // Nothing started counts as complete, which also avoids dividing by zero. Three finished of
    // four started give 0.75.
    progress = started == 0 ? 1 : float(finished) / float(started);
}

namespace {

class MemoryLoader final : public LoadRunner {
public:
    MemoryLoader(ResourceProvider& provider, std::string path, Ref<Object> object, const Type& type)
        : LoadRunner(provider, std::move(path)), object(std::move(object)), type(type) {}

    Task Run() override {
        // An object of the wrong type ends as an invalid resource, not as an error; one of a
        // derived type is accepted.
        SetResult({path, object && object->GetType().IsA(type) ? object : nullptr});
        co_return;
    }

private:
    Ref<Object> object;
    const Type& type;
};

}  // namespace

void MemoryResourceProvider::Add(const std::string& path, Ref<Object> object) {
    // The type is read before the object is moved away on the next step. `object` must not be
    // null.
    AddLocation(path, &object->GetType());
    objects[path] = std::move(object);
}

void MemoryResourceProvider::Remove(const std::string& path) {
    objects.erase(path);
    UnloadResource(path);
}

std::unique_ptr<LoadRunner> MemoryResourceProvider::CreateLoadRunner(const std::string& path,
                                                                     const Type& type) {
    const Ref<Object>* object = Find(objects, path);
    // An unknown path still gets a runner, with no object, so the request ends with an invalid
    // resource.
    return std::make_unique<MemoryLoader>(*this, path, object ? *object : nullptr, type);
}

}  // namespace Engine::Story
