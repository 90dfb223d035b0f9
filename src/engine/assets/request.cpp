#include "engine/assets/request.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <thread>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/package.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace Engine {

struct BundleRequest::Job {
    enum class State { Queued, Opening, Opened };

    const std::string path;
    std::uint64_t order = 0;
    std::atomic<bool> abandoned = false;
    // Guarded by the loader's mutex.
    int priority = 0;
    State state = State::Queued;
    std::unique_ptr<Archive> archive;
    std::string failure;

    explicit Job(std::string path, int priority) : path(std::move(path)), priority(priority) {}

    /// Any thread.
    void Open() {
        try {
            archive = Files::IsFile(path) ? Bundle::OpenChecked(path, "")
                                          : Bundle::OpenChecked("", Package::ReadLocation(path));
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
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

namespace {

/// The one load thread. It starts with the first request and stops at shutdown.
class Loader {
public:
    void Add(const std::shared_ptr<Job>& job) {
        const std::lock_guard lock(mutex);
        job->order = ++lastOrder;
        queue.push_back(job);
        if (!thread.joinable()) {
            thread = std::thread([this] { Run(); });
            Application::AtShutdown([this] { Stop(); });
        }
        wake.notify_one();
    }

    /// Takes the job from the queue if the thread has not taken it yet.
    bool Take(Job& job) {
        const std::lock_guard lock(mutex);
        if (job.state != Job::State::Queued) return false;
        std::erase_if(queue, [&](const auto& each) { return each.get() == &job; });
        job.state = Job::State::Opening;
        return true;
    }

    void MarkOpened(Job& job) {
        const std::lock_guard lock(mutex);
        job.state = Job::State::Opened;
        opened.notify_all();
    }

    void AwaitOpened(Job& job) {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return job.state == Job::State::Opened; });
    }

    int PriorityOf(const Job& job) {
        const std::lock_guard lock(mutex);
        return job.priority;
    }

    void SetPriority(Job& job, int priority) {
        const std::lock_guard lock(mutex);
        job.priority = priority;
    }

    void SetHeld(bool held) {
        const std::lock_guard lock(mutex);
        holds += held ? 1 : -1;
        wake.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || (holds == 0 && !queue.empty()); });
            if (stopping) return;
            const auto best = std::ranges::max_element(queue, [](const auto& a, const auto& b) {
                return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
            });
            const std::shared_ptr<Job> job = *best;
            queue.erase(best);
            job->state = Job::State::Opening;
            lock.unlock();
            if (!job->abandoned) job->Open();
            lock.lock();
            job->state = Job::State::Opened;
            opened.notify_all();
            if (!job->abandoned) Frame::Post([job] { RequestRegistry::Finish(*job); });
        }
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            wake.notify_one();
        }
        if (thread.joinable()) thread.join();
        const std::lock_guard lock(mutex);
        for (const auto& job : queue) {
            job->state = Job::State::Opened;
            job->failure = "the application is shutting down";
        }
        queue.clear();
        thread = std::thread();
        stopping = false;
        opened.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable opened;
    std::vector<std::shared_ptr<Job>> queue;
    std::uint64_t lastOrder = 0;
    int holds = 0;
    bool stopping = false;
    std::thread thread;
};

Loader& TheLoader() {
    return Global<Loader>();
}

}  // namespace

Ref<BundleRequest> BundleRequest::Start(std::string path, int priority) {
    const auto job = std::make_shared<Job>(std::move(path), priority);
    const Ref<BundleRequest> request = new BundleRequest(job);
    RequestRegistry::All()[job.get()] = request.Get();
    TheLoader().Add(job);
    return request;
}

int BundleRequest::Priority() const {
    return TheLoader().PriorityOf(*job);
}

void BundleRequest::SetPriority(int priority) {
    TheLoader().SetPriority(*job, priority);
}

void BundleRequest::Wait() {
    if (done) return;
    if (TheLoader().Take(*job)) {
        job->Open();
        TheLoader().MarkOpened(*job);
    } else {
        TheLoader().AwaitOpened(*job);
    }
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

void BundleRequest::Dispose() {
    job->abandoned = true;
    RequestRegistry::All().erase(job.get());
}

BundleRequest::Hold::Hold() {
    TheLoader().SetHeld(true);
}

BundleRequest::Hold::~Hold() {
    TheLoader().SetHeld(false);
}

}  // namespace Engine
