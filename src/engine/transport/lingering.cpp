#include "engine/transport/lingering.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/application.h"

namespace Engine::Detail::Lingering {

namespace {

struct Kept {
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> connections;
    bool stopsAtShutdown = false;

    /// Takes those that are over, to be freed outside the lock.
    std::vector<std::unique_ptr<Connection>> TakeOver() {
        std::vector<std::unique_ptr<Connection>> over;
        std::erase_if(connections, [&](std::unique_ptr<Connection>& each) {
            if (!each->Over()) return false;
            over.push_back(std::move(each));
            return true;
        });
        return over;
    }
};

// Not a heap object, so that a process that never shuts the application down still ends and joins
// them as it exits.
Kept& Shared() {
    static Kept kept;
    return kept;
}

}  // namespace

void Keep(std::unique_ptr<Connection> connection) {
    Kept& kept = Shared();
    std::vector<std::unique_ptr<Connection>> over;
    {
        const std::lock_guard lock(kept.mutex);
        over = kept.TakeOver();
        kept.connections.push_back(std::move(connection));
        if (std::exchange(kept.stopsAtShutdown, true)) return;
    }
    // Those left are freed outside the lock: each ends its connection and joins its thread.
    Application::AtShutdown([] {
        std::vector<std::unique_ptr<Connection>> left;
        const std::lock_guard lock(Shared().mutex);
        left.swap(Shared().connections);
        Shared().stopsAtShutdown = false;
    });
}

std::size_t Count() {
    Kept& kept = Shared();
    std::vector<std::unique_ptr<Connection>> over;
    const std::lock_guard lock(kept.mutex);
    over = kept.TakeOver();
    return kept.connections.size();
}

}  // namespace Engine::Detail::Lingering
