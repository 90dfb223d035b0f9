#pragma once

#include <memory>

#include "engine/assets/bundle.h"

namespace Engine {

/// Opens a bundle from its file on the load thread. Requests are taken by priority, highest
/// first, and in the order they were made among equals; the bundle is handed over on the main
/// thread when the next frame begins, or at once by `Wait`.
///
/// `co_await request` waits for it within a task. The request lives on the main thread; it ends
/// with its last reference, and a bundle that it opens after that is closed again.
class BundleRequest final : public Object {
public:
    static constexpr int highestPriority = 2147483647;

    static Ref<BundleRequest> Start(std::string path, int priority = 0);

    bool IsDone() const { return done; }
    /// The bundle, once done; none when the file is missing or is no bundle (the reason is
    /// logged).
    Ref<Bundle> Result() const { return bundle; }

    int Priority() const;
    /// Takes effect while the request waits for the load thread.
    void SetPriority(int priority);

    /// Returns once the request is done, without the frame loop. One that the load thread has not
    /// taken yet is opened by the calling thread instead.
    void Wait();

    /// Keeps the load thread from taking requests while held, so that a batch of them is taken
    /// in the order of their priorities. For tests and for callers that queue many at once.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };

    struct Job;

private:
    friend class RequestRegistry;

    explicit BundleRequest(std::shared_ptr<Job> job) : job(std::move(job)) {}

    void Finish();
    void Dispose() override;

    std::shared_ptr<Job> job;
    Ref<Bundle> bundle;
    bool done = false;
};

}  // namespace Engine
