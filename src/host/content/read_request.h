#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"

namespace Corvane {

/// Reads the bytes at a location (a path, a "file://" URL or a location in the package) on the
/// engine's load thread, after every bundle that is waiting to be opened there, and one request
/// after another in the order they were made. The result is handed over on the main thread when a
/// frame begins.
///
/// `co_await request` waits for it within a task. The request lives on the main thread and ends
/// with its last reference; a read that has not begun by then is skipped.
class ReadRequest final : public Engine::Object {
public:
    static Engine::Ref<ReadRequest> Start(std::string location);

    const std::string& Location() const;
    bool IsDone() const { return done; }
    /// Once done: what was read, and why nothing was, empty when it worked.
    const std::string& Bytes() const { return bytes; }
    const std::string& Error() const { return failure; }

    struct Job;

private:
    friend class ReadRegistry;

    explicit ReadRequest(std::shared_ptr<Job> job) : job(std::move(job)) {}

    void Finish();
    void Dispose() override;

    std::shared_ptr<Job> job;
    std::string bytes;
    std::string failure;
    bool done = false;
};

}  // namespace Corvane
