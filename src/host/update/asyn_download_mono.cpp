/*
 * Runs one coroutine that takes the list entry by entry and keeps asking for a file until its
 * bytes match. A draft is fetched, checked and renamed, and only then does the loop move on.
 * Trouble on the network or a wrong digest leads to another attempt, while a disk error or an
 * unusable MD5 reports through `failed` and ends the coroutine. The pause and stop flags are read
 * between files, not during a fetch.
 */
#include "host/update/asyn_download_mono.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/transport/web_request.h"

namespace Corvane {
namespace {

constexpr double longestPause = 3;

/// Whether the copy that arrived is the one the list names; the case of the digits does not
/// matter.
bool Matches(const std::string& digest, const std::string& listed) {
    // Only the listed side is lowered, so `digest` has to be lower case already. Characters after
    // the 32nd are ignored.
    return Engine::ToLower(listed.substr(0, 32)) == digest;
}

}  // namespace

void AsynDownloadMono::DownLoadList(std::vector<DownloadEntry> list,
                                    Engine::Callback<void()> action,
                                    Engine::Callback<void(std::string)> failed) {
    // A new list replaces one that is still running, so two coroutines never share this object's
    // flags and drafts.
    downloading.Stop();
    downloading = StartTask(Download(std::move(list), std::move(action), std::move(failed)));
}

// The parameters are taken by value because they must live in the coroutine's frame across every
// `co_await`.
Engine::Task AsynDownloadMono::Download(std::vector<DownloadEntry> list,
                                        Engine::Callback<void()> action,
                                        Engine::Callback<void(std::string)> failed) {
    for (const DownloadEntry& entry : list) {
        // A shorter MD5 could never match, and the loop below would fetch the file for ever.
        if (entry.md5.size() < 32) {
            if (failed) failed(entry.local + " cannot be verified: its MD5 is too short");
            co_return;
        }
        const std::string draft = entry.local + std::string(draftEnd);
        // The pauses run 0.25, 0.5, 1, 2, 3, 3 and so on, and start again at 0.25 for the next
        // file.
        for (double pause = 0.25;; pause = std::min(2 * pause, longestPause)) {
            const Engine::Ref<Engine::WebRequest> request = Engine::WebRequest::Get(entry.url);
            request->SaveTo(draft);
            request->Send();
            co_await request;
            if (request->WriteFailed()) {
                if (failed) failed(draft + " cannot be written: " + request->ErrorText());
                co_return;
            }
            if (request->GetResult() != Engine::WebRequest::Result::Success) {
                Engine::Log::Info("error:{} {}", entry.url, request->ErrorText());
            } else if (!Matches(request->Md5(), entry.md5)) {
                Engine::Log::Warning("error:{} arrived with the MD5 {}, not {}", entry.url,
                                     request->Md5(), entry.md5);
            } else {
                std::error_code error;
                // The draft lies in the same folder, so this is a plain rename that replaces an
                // older copy.
                std::filesystem::rename(draft, entry.local, error);
                if (error) {
                    if (failed) failed(entry.local + " cannot be written: " + error.message());
                    co_return;
                }
                Engine::Log::Info("get file:{} save:{}", entry.url, entry.local);
                break;
            }
            std::error_code ignored;
            std::filesystem::remove(draft, ignored);
            co_await Engine::Seconds(pause);
        }
        // The file is in place by now, but its `action` waits for the pause to end, and a stop
        // skips it.
        co_await Engine::Until([this] { return !isPause; });
        if (isStop) co_return;
        if (action) action();
    }
}

}  // namespace Corvane
