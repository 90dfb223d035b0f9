#pragma once

#include "engine/base/callback.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// One file to fetch: where from, where to, and the MD5 it must have. They travel together, so
/// that nothing a server sends can choose the path.
struct DownloadEntry {
    std::string url;
    std::string local;
    std::string md5;
};

/// Fetches a list of files one after another. Each is written off the main thread as it arrives,
/// beside its place, and takes its name only once its MD5 matches; a failed or mismatched fetch
/// is asked for again after a pause that grows to 3 s. Main thread only.
class AsynDownloadMono final : public Engine::Behaviour {
public:
    /// `action` runs once for each file that is in place, in order; `failed` once, when a file
    /// can be neither written nor verified, which ends the list.
    void DownLoadList(std::vector<DownloadEntry> list, Engine::Callback<void()> action,
                      Engine::Callback<void(std::string)> failed = {});
    /// What a file's name ends with while it is being fetched and checked.
    static constexpr std::string_view draftEnd = ".download";

    /// Downloads pause after the current file.
    void Pause(bool pause) { isPause = pause; }
    /// The list ends after the current file.
    void Stop(bool stop) { isStop = stop; }

private:
    Engine::Task Download(std::vector<DownloadEntry> list, Engine::Callback<void()> action,
                          Engine::Callback<void(std::string)> failed);

    bool isPause = false;
    bool isStop = false;
    Engine::TaskHandle downloading;
};

}  // namespace Corvane
