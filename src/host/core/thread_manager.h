#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/callback.h"
#include "engine/transport/web_request.h"
#include "host/core/base.h"

namespace Corvane {

/// A work item: "UpdateExtract", or "UpdateDownload" with a URL and a local path.
struct ThreadEvent {
    std::string Key;
    std::vector<Engine::Value> evParams;
};

/// A notification of the work: a message name and its parameter.
struct NotiData {
    std::string evName;
    Engine::Value evParam;
};

/// Runs file work from one queue, shared by every instance, on a thread of its own, and reports
/// it as notifications: to the callback of the last `AddEvent`, and as messages to the views that
/// subscribed to them. The callback and the views are told on the main thread. The start-up adds
/// no instance of it.
class ThreadManager final : public Manager {
public:
    using Callback = Engine::Callback<void(NotiData)>;

    /// Queues the item; `func` becomes the callback of every pending item. The parameters' texts
    /// are taken here, on the caller's thread, so that the worker reads none of the caller's
    /// values. Any thread.
    void AddEvent(ThreadEvent ev, Callback func);

private:
    /// What the worker needs of an item: its kind and its parameters' texts.
    struct Item {
        std::string key;
        std::vector<std::string> texts;
    };

    struct Download {
        Engine::Ref<Engine::WebRequest> request;
        std::string path;
        double started;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Work();
    void Handle(const Item& item);
    /// Tells the callback and the views, on the main thread.
    void OnSyncEvent(NotiData data);

    static inline std::mutex m_lockObject;
    static inline std::vector<Item> events;
    static inline Callback func;

    std::atomic<bool> running = false;
    std::atomic<bool> stopping = false;
    std::thread thread;
    std::mutex pendingLock;
    std::vector<std::pair<std::string, std::string>> pending;  ///< URL and path, to be started.
    std::vector<Download> downloads;                           ///< Main thread.
};

}  // namespace Corvane
