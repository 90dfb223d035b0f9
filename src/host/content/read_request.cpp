#include "host/content/read_request.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/device/package.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace Corvane {

struct ReadRequest::Job {
    const std::string location;
    std::atomic<bool> abandoned = false;
    // Written by the reader before the hand-over is posted, read on the main thread after it.
    std::string bytes;
    std::string failure;

    explicit Job(std::string location) : location(std::move(location)) {}
};

using Job = ReadRequest::Job;

/// The requests that live, by job. Main thread only.
class ReadRegistry {
public:
    static std::unordered_map<const Job*, ReadRequest*>& All() {
        return Engine::Global<std::unordered_map<const Job*, ReadRequest*>>();
    }

    static void Finish(const Job& job) {
        const auto found = All().find(&job);
        if (found != All().end()) found->second->Finish();
    }
};

namespace {

/// The one reader thread. It starts with the first request and stops at shutdown, dropping what
/// it has not begun.
class Reader {
public:
    void Add(std::shared_ptr<Job> job) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        if (!thread.joinable()) {
            thread = std::thread([this] { Run(); });
            Engine::Application::AtShutdown([this] { Stop(); });
        }
        wake.notify_one();
    }

private:
    void Run() {
        // Below the main thread and the load thread: a preload must not slow a frame down.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            if (stopping) return;
            const std::shared_ptr<Job> job = std::move(queue.front());
            queue.pop_front();
            if (job->abandoned) continue;
            lock.unlock();
            try {
                job->bytes = Engine::Package::ReadLocation(job->location);
            } catch (const std::exception& error) {
                job->failure = error.what();
            }
            Engine::Frame::Post([job] { ReadRegistry::Finish(*job); });
            lock.lock();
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
        queue.clear();
        thread = std::thread();
        stopping = false;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> queue;
    bool stopping = false;
    std::thread thread;
};

Reader& TheReader() {
    return Engine::Global<Reader>();
}

}  // namespace

Engine::Ref<ReadRequest> ReadRequest::Start(std::string location) {
    const auto job = std::make_shared<Job>(std::move(location));
    const Engine::Ref<ReadRequest> request = new ReadRequest(job);
    ReadRegistry::All()[job.get()] = request.Get();
    TheReader().Add(job);
    return request;
}

const std::string& ReadRequest::Location() const {
    return job->location;
}

void ReadRequest::Finish() {
    if (done) return;
    done = true;
    bytes = std::move(job->bytes);
    failure = std::move(job->failure);
}

void ReadRequest::Dispose() {
    job->abandoned = true;
    ReadRegistry::All().erase(job.get());
}

}  // namespace Corvane
