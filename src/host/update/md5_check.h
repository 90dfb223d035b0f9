#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "host/update/file_list.h"

namespace Corvane {

/// Finds, on a thread of its own, which files of the list the data folder lacks or holds with
/// another MD5, and which scripts must be put in place, from a download that may have arrived
/// already. A copy that cannot be read counts as lacking. The thread ends with the object.
class Md5Check {
public:
    struct Outcome {
        std::vector<FileEntry> missing;
        std::int64_t size = 0;           ///< The listed sizes of the missing files, added up.
        std::vector<FileEntry> scripts;  ///< To move from their download path to their place.
    };

    Md5Check(std::vector<FileEntry> candidates, std::string dataPath);
    Md5Check(const Md5Check&) = delete;
    ~Md5Check();

    /// Nothing until the check is done. Main thread.
    std::optional<Outcome> Take();

private:
    void Run(std::vector<FileEntry> candidates, std::string dataPath);

    std::mutex update_list_o;
    std::optional<Outcome> outcome;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace Corvane
