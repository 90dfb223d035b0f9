#pragma once

#include <memory>
#include <unordered_map>

#include "host/core/base.h"
#include "host/update/asyn_download_mono.h"
#include "host/update/file_list.h"
#include "host/update/md5_check.h"

namespace Corvane {

/// Takes the application from "the managers exist" to "the Lua game runs": it brings the data
/// folder up to date with the patch server, then starts the bundle manager and Lua. The last
/// manager of the start-up. Main thread only.
class GameManager final : public Manager {
public:
    /// The update's downloaders. Lua may read and replace the list.
    std::vector<Engine::Ref<AsynDownloadMono>> asyndownload_list;

    /// Starts the update, or on the web the game at once.
    void CheckExtractResource();
    /// Shows a full bar, starts the bundle manager and then the game.
    void OnResourceInited();

    /// The name of the in-game console that the metadata value HIDE_DEBUG "close" hides.
    static constexpr std::string_view debugConsole = "DebugConsole";

private:
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void OnInitialize();

    /// The remote list and the base URL that served it.
    struct PatchList {
        std::string update_url;
        std::string filesText;
    };

    /// Brings the data folder up to date and starts the game, or ends in `Fail`.
    Engine::Task OnUpdateResource();
    /// The update itself, which throws at any failure.
    Engine::Task UpdateResource();
    Engine::TaskOf<std::string> AskChannel();
    Engine::TaskOf<PatchList> FetchList(std::string update_url);
    /// Throws when a downloader gives up on a file.
    Engine::Task Download(std::string update_url, std::vector<FileEntry> files);
    /// Writes the list and puts the scripts that have arrived in their places. Throws when the
    /// disk refuses.
    void Install(const std::string& filesText, const FileList& remote,
                 const std::vector<FileEntry>& scripts, const std::string& dataPath);
    /// Deletes the drafts of writes and downloads that an ended process left behind.
    static void RemoveLeftovers(const std::string& dataPath);
    /// Removes downloaded scripts that the package holds again as they are now listed.
    void DropShadowingScripts(const FileList& remote, const std::string& dataPath) const;
    /// Ends the update with a logged error and a line for the player; the game does not start.
    void Fail(const std::string& problem);

    std::unordered_map<std::string, std::string> org_file_dic;
    bool confirmUpdate = false;
    int downloadedcount = 0;
    std::unique_ptr<Md5Check> check;
    Engine::TaskHandle updating;
};

}  // namespace Corvane
