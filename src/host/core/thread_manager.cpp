/*
 * Passes work from callers to a worker thread and on to the main thread. `AddEvent` fills the
 * shared queue, `Work` takes items from it, and `Handle` either reports at once or leaves a URL
 * and path in `pending`. `Update` starts those downloads and polls them each frame, and every
 * report goes through `OnSyncEvent`.
 */
#include "host/core/thread_manager.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "host/core/facade.h"

namespace Corvane {

void ThreadManager::AddEvent(ThreadEvent ev, Callback callback) {
    // A parameter may be a scene object, whose name only its own thread may read.
    Item item{std::move(ev.Key), {}};
    item.texts.reserve(ev.evParams.size());
    for (const Engine::Value& parameter : ev.evParams) item.texts.push_back(parameter.ToString());
    // Declared before the guard, so it is destroyed after the unlock: the old callback's captures
    // are released outside the lock.
    Callback replaced;
    const std::lock_guard lock(m_lockObject);
    replaced = std::exchange(func, std::move(callback));
    events.push_back(std::move(item));
}

void ThreadManager::Awake() {
    // The worker starts here but takes no item until `Start` sets `running`.
    thread = std::thread([this] { Work(); });
}

void ThreadManager::Start() {
    running = true;
}

void ThreadManager::OnDestroy() {
    // Must be set before the join, which would otherwise wait forever on the loop in `Work`.
    stopping = true;
    if (thread.joinable()) thread.join();
    for (const Download& download : downloads) {
        if (download.request) download.request->Abort();
    }
}

void ThreadManager::Work() {
    while (!stopping) {
        if (running) {
            const std::lock_guard lock(m_lockObject);
            if (!events.empty()) {
                const Item item = std::move(events.front());
                // Erased before it is handled, so an item that throws is not tried again.
                events.erase(events.begin());
                Engine::Guard([&] { Handle(item); });
            }
        }
        // The lock is already released here, which lets `AddEvent` in between items.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ThreadManager::Handle(const Item& item) {
    if (item.key == NotiConst::UPDATE_EXTRACT) {
        Engine::Log::Warning("Thread evParams: >>{}", item.texts.size());
        OnSyncEvent({std::string(NotiConst::UPDATE_DOWNLOAD), {}});
    } else if (item.key == NotiConst::UPDATE_DOWNLOAD) {
        if (item.texts.size() < 2) throw Engine::Error("a download wants a URL and a path");
        // Requests live on the main thread, which starts and watches them.
        const std::lock_guard lock(pendingLock);
        pending.emplace_back(item.texts[0], item.texts[1]);
    }
}

void ThreadManager::Update() {
    std::vector<std::pair<std::string, std::string>> starting;
    {
        const std::lock_guard lock(pendingLock);
        starting.swap(pending);
    }
    for (const auto& [url, path] : starting) {
        Engine::Guard([&, &url = url, &path = path] {
            auto request = Engine::WebRequest::Get(url);
            request->SaveTo(path);
            request->Send();
            downloads.push_back({request, path, Engine::Time::Realtime()});
        });
    }
    std::erase_if(downloads, [this](const Download& download) {
        const Engine::WebRequest& request = *download.request;
        // The floor of a millisecond avoids a division by zero in the frame that starts the
        // download. 512000 bytes after 2 seconds give 500 / 2, shown as "250.00 kb/s".
        const double seconds = std::max(Engine::Time::Realtime() - download.started, 1e-3);
        const double speed = double(request.ReceivedBytes()) / 1024 / seconds;
        OnSyncEvent({std::string(NotiConst::UPDATE_PROGRESS),
                     Engine::Value(fmt::format("{:.2f} kb/s", speed))});
        // False keeps the download for the next frame; true below drops it, whether it succeeded
        // or failed.
        if (!request.IsDone()) return false;
        if (request.GetResult() == Engine::WebRequest::Result::Success) {
            OnSyncEvent({std::string(NotiConst::UPDATE_DOWNLOAD), Engine::Value(download.path)});
        } else {
            // What the path held before stays whole: the body takes its place only on success.
            Engine::Log::Error("the download of {} failed: {}", request.Url(), request.ErrorText());
        }
        return true;
    });
}

void ThreadManager::OnSyncEvent(NotiData data) {
    // Captures no `this`: the lock and the callback are static, so the posted call does not depend
    // on the manager still existing.
    Engine::Frame::Post([data = std::move(data)] {
        Callback callback;
        {
            const std::lock_guard lock(m_lockObject);
            // Copied under the lock and called outside it, so the callback may itself call
            // `AddEvent`, which takes the same non-recursive mutex.
            callback = func;
        }
        if (callback) callback(data);
        AppFacade::Instance().SendMessageCommand(data.evName, data.evParam);
    });
}

}  // namespace Corvane
