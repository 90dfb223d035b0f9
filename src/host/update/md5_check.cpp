#include "host/update/md5_check.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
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

void Md5Check::Run(std::vector<FileEntry> candidates, std::string dataPath) {
    Outcome found;
    for (FileEntry& entry : candidates) {
        if (stopping) return;
        const std::string local = entry.LocalPath(dataPath);
        bool present = false;
        if (Engine::Files::IsFile(local)) {
            try {
                // Either case, as a download is checked: otherwise a file listed in capitals would
                // be fetched again at every start.
                present = Util::md5file(local) == Engine::ToLower(entry.md5.substr(0, 32));
            } catch (const std::exception& error) {
                Engine::Log::Warning("{}: {}; it is fetched again", local, error.what());
            }
        }
        if (present) continue;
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
