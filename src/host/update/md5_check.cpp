#include "host/update/md5_check.h"

#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/md5.h"
#include "engine/base/text.h"

namespace Corvane {

Md5Check::Md5Check(std::vector<FileEntry> candidates, std::string dataPath)
    : thread([this, candidates = std::move(candidates), dataPath = std::move(dataPath)] {
          Run(candidates, dataPath);
      }) {}

Md5Check::~Md5Check() {
    stopping = true;
    thread.join();
}

namespace {

struct Stopped {};

/// Whether the file has the entry's MD5. A long file is hashed in pieces, so that the check can
/// stop in the middle: it throws `Stopped` once `stopping` is set.
bool Holds(const std::string& local, const FileEntry& entry, const std::atomic<bool>& stopping) {
    if (!Engine::Files::IsFile(local)) return false;
    try {
        Engine::Md5 hash;
        Engine::Files::ReadInPieces(local, [&](std::string_view piece) {
            if (stopping) throw Stopped{};
            hash.Append(piece);
        });
        // Either case, as a download is checked: otherwise a file listed in capitals would be
        // fetched again at every start.
        return hash.Finish() == Engine::ToLower(entry.md5.substr(0, 32));
    } catch (const std::exception& error) {
        Engine::Log::Warning("{}: md5file() fail, error:{}; it is fetched again", local,
                             error.what());
        return false;
    }
}

}  // namespace

void Md5Check::Run(std::vector<FileEntry> candidates, std::string dataPath) try {
    Outcome found;
    for (FileEntry& entry : candidates) {
        if (Holds(entry.LocalPath(dataPath), entry, stopping)) continue;
        if (entry.IsScript()) {
            found.scripts.push_back(entry);
            if (Holds(entry.DownloadPath(dataPath), entry, stopping)) continue;
        }
        found.size += entry.size.value_or(0);
        found.missing.push_back(std::move(entry));
    }
    const std::lock_guard lock(update_list_o);
    outcome = std::move(found);
} catch (const Stopped&) {
    // Nobody waits for the outcome any more.
}

std::optional<Md5Check::Outcome> Md5Check::Take() {
    const std::lock_guard lock(update_list_o);
    return std::exchange(outcome, std::nullopt);
}

}  // namespace Corvane
