#include "host/core/thread_manager.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "host/core/facade.h"

namespace Corvane {

void ThreadManager::AddEvent(ThreadEvent ev, Callback callback) {
    Callback replaced;
    const std::lock_guard lock(m_lockObject);
    replaced = std::exchange(func, std::move(callback));
    events.push_back(std::move(ev));
}

void ThreadManager::Awake() {
    thread = std::thread([this] { Work(); });
}

void ThreadManager::Start() {
    running = true;
}

void ThreadManager::OnDestroy() {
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
                auto ev = std::make_shared<ThreadEvent>(std::move(events.front()));
                events.erase(events.begin());
                Engine::Guard([&] { Handle(*ev); });
                // Its parameters may hold Lua functions and tables, which only the main thread
                // may release.
                Engine::Frame::Post([ev] { ev->evParams.clear(); });
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ThreadManager::Handle(const ThreadEvent& ev) {
    if (ev.Key == NotiConst::UPDATE_EXTRACT) {
        Engine::Log::Warning("Thread evParams: >>{}", ev.evParams.size());
        OnSyncEvent({std::string(NotiConst::UPDATE_DOWNLOAD), {}});
    } else if (ev.Key == NotiConst::UPDATE_DOWNLOAD) {
        if (ev.evParams.size() < 2) throw Engine::Error("a download wants a URL and a path");
        const std::string url = ev.evParams[0].ToString();
        const std::string path = ev.evParams[1].ToString();
        // Requests live on the main thread, which starts and watches them.
        const std::lock_guard lock(pendingLock);
        pending.emplace_back(url, path);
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
        const double seconds = std::max(Engine::Time::Realtime() - download.started, 1e-3);
        const double speed = double(request.ReceivedBytes()) / 1024 / seconds;
        OnSyncEvent({std::string(NotiConst::UPDATE_PROGRESS),
                     Engine::Value(fmt::format("{:.2f} kb/s", speed))});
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
    Engine::Frame::Post([data = std::move(data)] {
        Callback callback;
        {
            const std::lock_guard lock(m_lockObject);
            callback = func;
        }
        if (callback) callback(data);
        AppFacade::Instance().SendMessageCommand(data.evName, data.evParam);
    });
}

}  // namespace Corvane
