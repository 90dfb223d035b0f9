#include "host/update/md5_check.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "host/luautil/util.h"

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

bool Holds(const std::string& local, const FileEntry& entry) {
    if (!Engine::Files::IsFile(local)) return false;
    try {
        return Util::md5file(local) == entry.md5.substr(0, 32);
    } catch (const std::exception& error) {
        Engine::Log::Warning("{}: {}; it is fetched again", local, error.what());
        return false;
    }
}

}  // namespace

void Md5Check::Run(std::vector<FileEntry> candidates, std::string dataPath) {
    Outcome found;
    for (FileEntry& entry : candidates) {
        if (stopping) return;
        if (Holds(entry.LocalPath(dataPath), entry)) continue;
        if (entry.IsScript()) {
            found.scripts.push_back(entry);
            if (Holds(entry.DownloadPath(dataPath), entry)) continue;
        }
        found.size += entry.size.value_or(0);
        found.missing.push_back(std::move(entry));
    }
    const std::lock_guard lock(update_list_o);
    outcome = std::move(found);
}

std::optional<Md5Check::Outcome> Md5Check::Take() {
    const std::lock_guard lock(update_list_o);
    return std::exchange(outcome, std::nullopt);
}

}  // namespace Corvane
