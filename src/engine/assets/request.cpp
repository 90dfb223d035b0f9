/*
 * Opens a bundle through a job that the load thread and the request share. `Start` registers the
 * request under its job and queues the job; after the run, `HandOver` looks the request up and
 * finishes it on the main thread. `Wait` takes the shorter way and finishes it directly. The
 * archive or the failure text travels in the job.
 */
#include "engine/assets/request.h"

#include <unordered_map>

#include "engine/assets/load_thread.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/package.h"

namespace Engine {

struct BundleRequest::Job final : LoadThread::Work {
    const std::string path;
    // Written by whoever runs the job, read on the main thread after it ran.
    std::unique_ptr<Archive> archive;
    std::string failure;

    explicit Job(std::string path) : path(std::move(path)) {}

    // Errors are kept as text, because the run may be on the load thread, away from the request's
    // caller. A missing archive is what tells `Finish` of the failure.
    void Run() override {
        try {
            archive = Files::IsFile(path) ? Bundle::OpenChecked(path, "")
                                          : Bundle::OpenChecked("", Package::ReadLocation(path));
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }

    void HandOver() override;

    void Drop() override { failure = "the application is shutting down"; }
};

using Job = BundleRequest::Job;

/// The requests that live, by job. Main thread only.
class RequestRegistry {
public:
    static std::unordered_map<const Job*, BundleRequest*>& All() {
        return Global<std::unordered_map<const Job*, BundleRequest*>>();
    }

    static void Finish(const Job& job) {
        const auto found = All().find(&job);
        if (found != All().end()) found->second->Finish();
    }
};

void Job::HandOver() {
    RequestRegistry::Finish(*this);
}

Ref<BundleRequest> BundleRequest::Start(std::string path, int priority) {
    const auto job = std::make_shared<Job>(std::move(path));
    const Ref<BundleRequest> request = new BundleRequest(job);
    // The registry holds a plain pointer and does not keep the request alive; `Dispose` must
    // therefore remove the entry.
    RequestRegistry::All()[job.get()] = request.Get();
    LoadThread::Add(job, priority);
    return request;
}

int BundleRequest::Priority() const {
    return LoadThread::PriorityOf(*job);
}

void BundleRequest::SetPriority(int priority) {
    LoadThread::SetPriority(*job, priority);
}

void BundleRequest::Wait() {
    if (done) return;
    if (LoadThread::Take(*job)) {
        job->Run();
        LoadThread::MarkRan(*job);
    } else {
        LoadThread::AwaitRan(*job);
    }
    // Should the job's hand-over still come later, `done` turns it into a no-op.
    Finish();
}

void BundleRequest::Finish() {
    if (done) return;
    done = true;
    if (job->archive) {
        bundle = Bundle::FromArchive(std::move(job->archive), Files::NameOf(job->path));
    } else {
        Log::Warning("the bundle {} cannot be opened: {}", job->path, job->failure);
    }
}

// The queue may hold the job longer than the request lives. Without its entry, a late hand-over
// finds no request and does nothing.
void BundleRequest::Dispose() {
    job->abandoned = true;
    RequestRegistry::All().erase(job.get());
}

BundleRequest::Hold::Hold() {
    LoadThread::SetHeld(true);
}

BundleRequest::Hold::~Hold() {
    LoadThread::SetHeld(false);
}

}  // namespace Engine
