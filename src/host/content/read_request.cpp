#include "host/content/read_request.h"

#include <unordered_map>

#include "engine/assets/load_thread.h"
#include "engine/base/global.h"
#include "engine/device/package.h"

namespace Corvane {

struct ReadRequest::Job final : Engine::LoadThread::Work {
    const std::string location;
    // Written by the load thread before the hand-over is posted, read on the main thread after it.
    std::string bytes;
    std::string failure;

    explicit Job(std::string location) : location(std::move(location)) {}

    void Run() override {
        try {
            bytes = Engine::Package::ReadLocation(location);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }

    void HandOver() override;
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

void Job::HandOver() {
    ReadRegistry::Finish(*this);
}

Engine::Ref<ReadRequest> ReadRequest::Start(std::string location) {
    const auto job = std::make_shared<Job>(std::move(location));
    const Engine::Ref<ReadRequest> request = new ReadRequest(job);
    ReadRegistry::All()[job.get()] = request.Get();
    // Behind every bundle that is waited for: a preload must not hold up what a frame needs.
    Engine::LoadThread::Add(job, Engine::LoadThread::background);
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
