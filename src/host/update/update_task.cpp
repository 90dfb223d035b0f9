// The content update: channel info, the remote list, the MD5 check, confirmation and downloads.
#include <cmath>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/transport/endpoint.h"
#include "engine/transport/web_request.h"
#include "host/build_settings.h"
#include "host/content/provider_service.h"
#include "host/content/resource_manager.h"
#include "host/luautil/util.h"
#include "host/native/web_service.h"
#include "host/update/channel_reply.h"
#include "host/update/confirm_download.h"
#include "host/update/game_manager.h"
#include "host/update/hot_update_ui.h"

namespace Corvane {
namespace {

using Engine::Value;
using Engine::WebRequest;

// Download deals its files out over this many AsynDownloadMono components, which then work side by
// side.
constexpr int downloaders = 5;
// The most of a reply that is held in memory. A channel reply is a few hundred bytes and a list
// some 60 bytes a file; past these, a reply is no reply but a fault of the server's.
constexpr std::uint64_t channelReplyLimit = std::uint64_t(1) << 20;
constexpr std::uint64_t listLimit = std::uint64_t(16) << 20;

/// The fallback patch host in place of the host wherever the URL holds it, keeping the scheme and
/// the port. An IPv6 literal host is the whole bracketed address.
std::string WithFallbackHost(const std::string& url) {
    const std::string host(Engine::Endpoint::HostOf(url));
    // An empty host would give ReplaceAll nothing to look for, so such a URL is returned
    // unchanged.
    return host.empty() ? url : Engine::ReplaceAll(url, host, BuildSettings::patchHost);
}

}  // namespace

// Posts the channel key until some reply has text, then returns that text unparsed; UpdateResource
// takes the patch URL out of it. There is no limit on attempts, so the update waits here as long
// as the server stays silent.
Engine::TaskOf<std::string> GameManager::AskChannel() {
    std::string weburl = Util::GetBGURL();
    const std::string channel = Util::GetChannel();
    weburl += "/openapi/channelinfo";
    const std::string reqpms =
        Engine::WriteJson(Engine::JsonObject({{"channel_key", Value(channel)}}));
    while (true) {
        const Engine::Ref<WebRequest> request =
            WebRequest::Post(weburl, reqpms, "application/json");
        request->SetBodyLimit(channelReplyLimit);
        request->Send();
        co_await request;
        // Thrown rather than retried: the exception leaves UpdateResource, and OnUpdateResource
        // turns it into Fail.
        if (request->TooLarge()) throw Engine::Error("the channel reply is larger than 1 MiB");
        // Only a failed connection discards the body, so a reply with an error status and a text
        // still counts as an answer. FetchList is stricter and takes nothing but Success.
        const bool answered = request->GetResult() != WebRequest::Result::ConnectionError;
        const std::string channeldata = answered ? request->Text() : "";
        Engine::Log::Info("url:{}\nPostData:{}\ndownloadHandler.text:{}\nwebRequest.error:{}",
                          weburl, reqpms, channeldata, request->ErrorText());
        if (!channeldata.empty()) co_return channeldata;
        Engine::Log::Info("can not connect BG server");
        co_await Engine::Seconds(3);
    }
}

// update_url is taken by value since the coroutine changes it and uses it again after each wait.
// It must end in a slash, because "files.txt" is appended directly. The returned PatchList carries
// the URL that worked.
Engine::TaskOf<GameManager::PatchList> GameManager::FetchList(std::string update_url) {
    for (int tryTimes = 0;;) {
        const Engine::Ref<WebRequest> request = WebRequest::Get(update_url + "files.txt");
        request->SetBodyLimit(listLimit);
        request->Send();
        co_await request;
        if (request->TooLarge()) throw Engine::Error("files.txt is larger than 16 MiB");
        if (request->GetResult() == WebRequest::Result::Success) {
            PatchList list{update_url, request->Text()};
            Engine::Log::Info("filesText:{}", list.filesText);
            co_return list;
        }
        co_await Engine::Seconds(3);
        // tryTimes counts failures: 1 and 2 leave the URL alone, and the third makes it 3, so the
        // fourth request goes to the fallback host. From then on the loop keeps asking there.
        if (++tryTimes >= 3) {
            update_url = WithFallbackHost(update_url);
            Engine::Log::Info("updateurl:{}files.txt", update_url);
        }
    }
}

Engine::Task GameManager::OnUpdateResource() {
    // Every failure ends the update here, and the game does not start.
    try {
        co_await UpdateResource();
    } catch (const std::exception& error) {
        Fail(error.what());
        co_return;
    }
    // Reached only when UpdateResource returned without throwing, so the new files are installed
    // by now.
    OnResourceInited();
}

Engine::Task GameManager::UpdateResource() {
    // Each run starts afresh.
    confirmUpdate = false;
    downloadedcount = 0;
    check.reset();
    asyndownload_list.clear();

    const std::optional<std::string> packaged = ProviderService::Instance().ReadBytes("files.txt");
    // Placeholder for a package without a list, also used below when its list does not parse; the
    // update then goes on instead of failing.
    std::string str_files = packaged ? Engine::DecodeUtf8(*packaged) : "a|b|1";
    if (packaged) Engine::Log::Info("str_files:{}", str_files);
    FileList package;
    try {
        package = FileList::Parse(str_files);
    } catch (const std::exception& error) {
        Engine::Log::Warning("the package's files.txt: {}", error.what());
        package = FileList::Parse("a|b|1");
    }
    // Path to MD5 as shipped in the package; the candidate choice below and DropShadowingScripts
    // both compare against it.
    org_file_dic = package.Versions();
    ProviderService::Instance().setOrgFileDic(org_file_dic);

    const std::string channeldata = co_await AskChannel();
    std::string update_url;
    try {
        update_url = PatchUrlOf(channeldata, Engine::Launch::Current().version);
    } catch (const std::exception&) {
        Engine::Log::Error("weburl {}/openapi/channelinfo  channeldata:{}", Util::GetBGURL(),
                           channeldata);
        throw;
    }
    Engine::Log::Info("updateurl:{}files.txt", update_url);

    // The host that served the list serves the files too: after the fallback took over, the
    // channel's host is known to be down.
    const PatchList list = co_await FetchList(update_url);
    const std::string& filesText = list.filesText;
    update_url = list.update_url;
    // Parsed before the data folder is touched, so a list that is refused leaves the old content
    // as it was.
    const FileList remote = FileList::Parse(filesText, FileList::Partial::Refuse);
    const std::string dataPath = Util::DataPath();
    Engine::Files::CreateFolder(dataPath);
    RemoveLeftovers(dataPath);
    for (const FileEntry& entry : remote.entries) {
        Engine::Files::CreateFolder(Engine::Files::FolderOf(entry.LocalPath(dataPath)));
    }
    // Cleared first, so that paths gone from the new list do not linger from an earlier run.
    ResourceManager::files_version_dic.clear();
    for (const FileEntry& entry : remote.entries) {
        ResourceManager::files_version_dic[entry.path] = entry.md5;
    }
    std::vector<FileEntry> candidates;
    for (const FileEntry& entry : remote.entries) {
        const auto shipped = org_file_dic.find(entry.path);
        // New or changed files only. If the package ships x with MD5 1 and the list names x with 1
        // and y with 2, only y becomes a candidate; the package's own x already matches.
        if (shipped == org_file_dic.end() || shipped->second != entry.md5) {
            candidates.push_back(entry);
        }
    }
    Engine::Log::Info("文件校验中");
    check = std::make_unique<Md5Check>(std::move(candidates), dataPath);
    HotUpdateUI::UpdateText("检查资源中...");

    // Take gives nothing until the check has finished, so this polls it between waits and lets
    // frames go on.
    std::optional<Md5Check::Outcome> outcome;
    while (!(outcome = check->Take())) co_await Engine::Seconds(0.05);
    check.reset();
    if (!outcome->missing.empty()) {
        if (outcome->size >= 1) {
            const bool asked = ConfirmDownload::Show(
                outcome->size, [this] { confirmUpdate = true; },
                [] { Engine::Application::Quit(0); });
            if (!asked) Engine::Log::Warning("there is no download dialog, so nobody is asked");
            // Without a dialog nobody could set confirmUpdate, and the loop below would wait
            // forever, so a failed Show counts as consent.
            confirmUpdate = confirmUpdate || !asked;
            while (!confirmUpdate) co_await Engine::Seconds(0.3);
        }
        // Download throws unless every file arrived, which keeps Install from running on a partial
        // set.
        co_await Download(update_url, std::move(outcome->missing));
    } else {
        Engine::Log::Info("OnResourceInited()");
    }
    // Runs even when nothing was missing, since scripts fetched by an earlier run may still wait
    // to be put in place.
    Install(filesText, remote, outcome->scripts, dataPath);
}

// Until every file has arrived the data folder holds the old content whole; the list is then
// written first, so that a start which finds it finds the scripts to put in place beside theirs.
void GameManager::Install(const std::string& filesText, const FileList& remote,
                          const std::vector<FileEntry>& scripts, const std::string& dataPath) {
    Engine::Files::Write(dataPath + "files.txt", filesText);
    for (const FileEntry& script : scripts) {
        std::error_code error;
        // The error_code overload does not throw, so the failure can be reported with the script's
        // path.
        std::filesystem::rename(script.DownloadPath(dataPath), script.LocalPath(dataPath), error);
        if (error) {
            throw Engine::Error("cannot put {} in place: {}", script.path, error.message());
        }
    }
    DropShadowingScripts(remote, dataPath);
}

void GameManager::RemoveLeftovers(const std::string& dataPath) {
    Engine::Files::RemoveDrafts(dataPath);
    for (const std::string& path : Engine::Files::List(dataPath)) {
        if (path.ends_with(AsynDownloadMono::draftEnd)) Engine::Files::Remove(dataPath + path);
    }
}

Engine::Task GameManager::Download(std::string update_url, std::vector<FileEntry> files) {
    std::vector<DownloadEntry> lists[downloaders];
    const std::string dataPath = Util::DataPath();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileEntry& file = files[i];
        // Dealt in turn: 12 files give the first two lists three each and the other three two
        // each. Scripts go to their DownloadPath and reach their LocalPath only in Install.
        lists[i % downloaders].push_back(
            {file.UrlAt(update_url), file.DownloadPath(dataPath), file.md5});
    }
    const int total = static_cast<int>(files.size());
    // Shared with the downloaders, which may outlive this run.
    struct Progress {
        int done = 0;
        std::optional<std::string> failure;
    };
    const auto progress = std::make_shared<Progress>();
    for (auto& list : lists) {
        const Engine::Ref<AsynDownloadMono> downloader = Owner().AddComponent<AsynDownloadMono>();
        asyndownload_list.push_back(downloader);
        // Each callback holds its own copy of the shared pointer, so a late report still finds
        // live memory after this coroutine has ended.
        downloader->DownLoadList(
            std::move(list),
            [progress, total] { HotUpdateUI::UpdateProcess(++progress->done, total); },
            [progress](std::string problem) { progress->failure = std::move(problem); });
    }
    Engine::Log::Info("文件下载中");
    while (progress->done < total && !progress->failure) co_await Engine::Seconds(0.1);
    downloadedcount = progress->done;
    if (progress->failure) {
        // One failure stops the other downloaders too; an entry whose component has been destroyed
        // tests false and is skipped.
        for (const auto& downloader : asyndownload_list) {
            if (downloader) downloader->Stop(true);
        }
        throw Engine::Error(*progress->failure);
    }
}

// Deletes a downloaded script when the package ships the same MD5 as the remote list. Scripts that
// the package lacks or holds in another version keep their downloaded copy.
void GameManager::DropShadowingScripts(const FileList& remote, const std::string& dataPath) const {
    for (const FileEntry& entry : remote.entries) {
        const auto shipped = org_file_dic.find(entry.path);
        if (!entry.IsScript() || shipped == org_file_dic.end() || shipped->second != entry.md5) {
            continue;
        }
        const std::string local = entry.LocalPath(dataPath);
        if (Engine::Files::IsFile(local)) {
            Engine::Log::Info("the package holds {} again; the downloaded copy goes", entry.path);
            Engine::Files::Remove(local);
        }
    }
}

}  // namespace Corvane
