// Preloading bundles over frames, on workers that Lua counts.
#include <algorithm>
#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "host/content/bundle_files.h"
#include "host/content/read_request.h"
#include "host/content/resource_manager.h"

namespace Corvane {

using Engine::Ref;

/// What the workers of one preload call share.
struct ResourceManager::Preload {
    // Each name once, so that `size_count` is the number of names to finish.
    std::vector<std::string> work;
    int size_count = 0;
    int complete_count = 0;
    Engine::LuaFunction _onprocess;
    Engine::LuaFunction _onend;
    std::size_t currentIndex = 0;  ///< Async: the next name to hand out.
    int threadcount = 0;           ///< Sync: the workers, and those that have finished.
    int completethread = 0;

    void Progress() const {
        if (_onprocess) _onprocess.Call(complete_count, size_count);
    }

    /// One name is finished; in `Async` preloads the last one ends the call.
    void Finished(bool endsAtLast) {
        // Counted before the call, so three names report (1, 3), (2, 3) and (3, 3).
        ++complete_count;
        Progress();
        if (endsAtLast && complete_count == size_count) End();
    }

    void End() {
        _onprocess.Release();
        // Taken out of the shared state before the call, so that nothing can call it a second time
        // from there; the local is released whether the call returns or throws.
        const Engine::LuaFunction end = std::exchange(_onend, {});
        try {
            if (end) end.Call();
        } catch (const std::exception&) {
            end.Release();
            throw;
        }
        end.Release();
    }
};

namespace {

std::vector<std::string> RequestedNames(const Engine::Table& table) {
    std::vector<std::string> names;
    for (const Engine::Value& item : table.Items()) {
        // Lower-cased first, so an added suffix keeps its own case.
        names.push_back(BundleFiles::Suffixed(Engine::ToLower(item.ToString())));
    }
    return names;
}

std::vector<std::string> WithoutRepeats(const std::vector<std::string>& names) {
    std::vector<std::string> unique;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
        // The first place of a name counts: b, c, a, b, d becomes b, c, a, d. In async lists a
        // dependency thus stays ahead of the bundles that need it.
        if (seen.insert(name).second) unique.push_back(name);
    }
    return unique;
}

}  // namespace

void ResourceManager::PreloadABList(int threadcount, const Engine::Table& LuaT,
                                    Engine::LuaFunction _onprocess, Engine::LuaFunction _onend) {
    // The mode is read once, so a later change does not touch a preload that is running.
    if (mode == ResourceManagerMode::Async) {
        PreloadABListAsync(threadcount, LuaT, std::move(_onprocess), std::move(_onend));
    } else {
        PreloadABListSync(threadcount, LuaT, std::move(_onprocess), std::move(_onend));
    }
}

std::shared_ptr<ResourceManager::Preload> ResourceManager::BeginPreload(
    int threadcount, std::vector<std::string> work, Engine::LuaFunction onprocess,
    Engine::LuaFunction onend) {
    const auto run = std::make_shared<Preload>();
    run->work = WithoutRepeats(work);
    run->size_count = static_cast<int>(run->work.size());
    run->_onprocess = std::move(onprocess);
    run->_onend = std::move(onend);
    // Comes before both early exits, so `_onprocess` hears (0, 0) for an empty list too.
    run->Progress();
    // Tested before `threadcount`: an empty list ends normally even with 0 workers. The null
    // result tells the caller to start none.
    if (run->work.empty()) {
        run->End();
        return nullptr;
    }
    if (threadcount < 1) {
        run->_onprocess.Release();
        run->_onend.Release();
        throw Engine::Error("a preload needs at least one worker, not {}", threadcount);
    }
    // Workers beyond the number of names would have nothing to do.
    run->threadcount = std::min(threadcount, run->size_count);
    return run;
}

void ResourceManager::Track(Engine::TaskHandle worker) {
    // Handles of finished workers are dropped at each addition, so the list does not grow with
    // every preload.
    std::erase_if(runningPreloadList, [](const auto& each) { return !each.IsRunning(); });
    runningPreloadList.push_back(std::move(worker));
}

void ResourceManager::StopPreload() {
    for (const Engine::TaskHandle& worker : runningPreloadList) worker.Stop();
    runningPreloadList.clear();
}

void ResourceManager::PreloadABListAsync(int threadcount, const Engine::Table& LuaT,
                                         Engine::LuaFunction _onprocess,
                                         Engine::LuaFunction _onend) {
    std::vector<std::string> work;
    for (const std::string& name : RequestedNames(LuaT)) {
        std::ranges::copy(LoadList(name), std::back_inserter(work));
    }
    // Called for its throw alone: without `Initialize` the preload fails here, before any progress
    // is reported or a worker starts.
    Bundles();
    const auto run = BeginPreload(threadcount, work, std::move(_onprocess), std::move(_onend));
    if (!run) return;
    for (int worker = 0; worker < run->threadcount; ++worker) Track(StartTask(AsyncWorker(run)));
}

Engine::Task ResourceManager::AsyncWorker(std::shared_ptr<Preload> run) {
    while (run->currentIndex < run->work.size()) {
        // The index moves on before the wait below, so no two workers take the same name. With
        // three names and two workers, whichever is free first takes the third.
        const std::string name = run->work[run->currentIndex++];
        // A task of its own, so that a bundle that a stopped worker waits for is still recorded.
        co_await StartTask(PreloadBundle(run, name));
    }
}

Engine::Task ResourceManager::PreloadBundle(std::shared_ptr<Preload> run, std::string abname) {
    // Another preload may be opening it.
    while (preloadingRequests.contains(abname) && !Bundles().contains(abname)) {
        // The wait ends when the other task removes its request or when the bundle is recorded. If
        // the other failed, this task goes on to try for itself.
        co_await Engine::NextFrame();
    }
    if (!Bundles().contains(abname)) {
        Ref<Engine::BundleRequest> request;
        if (const std::optional<std::string> location = AssetBundlePath(abname)) {
            request = Engine::BundleRequest::Start(*location);
            // Listed before the wait, so that a load in the meantime can share the request instead
            // of opening the file twice.
            preloadingRequests[abname] = request;
            co_await request;
            if (const auto* listed = Engine::Find(preloadingRequests, abname);
                listed && *listed == request) {
                // Removes this task's own entry; a different request that stands under the name by
                // now is left to whoever listed it.
                preloadingRequests.erase(abname);
            }
        }
        // Asked again after the wait, since a load may have recorded the bundle by then; that one
        // stays.
        if (!Bundles().contains(abname)) {
            const Ref<Engine::Bundle> bundle = request ? request->Result() : nullptr;
            if (!bundle) {
                Engine::Log::Error("ResourceManager PreloadABListAsyncCoroutine null abname: " +
                                   abname);
            } else if (bundle->IsOpen()) {
                // A loader that shared the request may have recorded it and Lua unloaded it since.
                Bundles()[abname] = bundle;
            }
        }
    }
    // Reached by failed and skipped names as well: the call ends when the count reaches the total,
    // so a name left out here would keep `_onend` from being called.
    run->Finished(true);
}

void ResourceManager::PreloadABListSync(int threadcount, const Engine::Table& LuaT,
                                        Engine::LuaFunction _onprocess,
                                        Engine::LuaFunction _onend) {
    std::vector<std::string> work;
    for (const std::string& name : RequestedNames(LuaT)) {
        work.push_back(name);
        std::ranges::copy(Manifest().AllDependencies(name), std::back_inserter(work));
    }
    Bundles();
    const auto run = BeginPreload(threadcount, work, std::move(_onprocess), std::move(_onend));
    if (!run) return;
    std::vector<std::vector<std::string>> lists(static_cast<std::size_t>(run->threadcount));
    for (std::size_t at = 0; at < run->work.size(); ++at) {
        // Dealt out in turn: five names on two workers give the first names 0, 2 and 4 and the
        // second 1 and 3. `BeginPreload` keeps the number of workers between 1 and the number of
        // names, so no list is empty.
        lists[at % lists.size()].push_back(run->work[at]);
    }
    for (std::vector<std::string>& names : lists) Track(StartTask(SyncWorker(run, names)));
}

Engine::Task ResourceManager::SyncWorker(std::shared_ptr<Preload> run,
                                         std::vector<std::string> names) {
    for (const std::string& name : names) {
        // Also true for a name recorded without a bundle, which is therefore not read again.
        if (Bundles().contains(name)) {
            run->Finished(false);
            continue;
        }
        const std::string* version = Engine::Find(files_version_dic, name);
        if (!version) continue;
        const std::string copy = BundleFiles::DownloadedCopy(name, *version);
        const bool downloaded = Engine::Files::IsFile(copy);
        const Ref<ReadRequest> request =
            ReadRequest::Start(downloaded ? "file://" + copy : BundleFiles::PackagedLocation(name));
        co_await request;
        // The name counts once its read is over, before its bundle is opened, so `_onprocess`
        // cannot rely on finding it in the map.
        run->Finished(false);
        // The wait and the progress call both leave room for another load to record the name; its
        // bundle must not be replaced.
        if (Bundles().contains(name)) continue;
        if (!request->Error().empty()) {
            Engine::Log::Error("ResourceManager preload file abname: {} error{} {}", name,
                               downloaded ? "" : ":", request->Error());
        }
        const Ref<Engine::Bundle> bundle =
            request->Error().empty() ? Engine::Bundle::FromBytes(request->Bytes(), name) : nullptr;
        // A failure is recorded as null, as `LoadAssetBundle` does, and later sync loads skip the
        // name.
        Bundles()[name] = bundle;
        if (!bundle) {
            Engine::Log::Error("ResourceManager preload {} null abname: {}",
                               downloaded ? "file" : "download", name);
        }
    }
    // The last worker to finish ends the call, not the last name counted: at that count the bundle
    // may still have to be opened and recorded.
    if (++run->completethread == run->threadcount) run->End();
}

}  // namespace Corvane
