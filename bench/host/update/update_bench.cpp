/*
 * Times fetching and verifying files over loopback HTTP against curl with md5sum, counts the
 * frames that small files take, and compares parsing one long file list with parsing ten short
 * ones. The static objects near the end only register these goals; the work runs later, when each
 * is measured. The download goals share one server, built on first use, whose name and MD5 pairs
 * tell both contenders what to fetch. `Setup` has to run before `Download`, which adds a host
 * component and asks the server for its folder and URLs.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "host/types.h"
#include "host/update/asyn_download_mono.h"
#include "host/update/file_list.h"
#include "support/goals.h"

extern char** environ;

namespace {

using namespace Engine;
using namespace Corvane;
namespace fs = std::filesystem;

// 40 × 8 MiB makes 320 MiB an iteration, or 8 files for each of the five downloaders. The title of
// the `downloads` goal spells these numbers out, so change them together.
constexpr int bigFiles = 40;
constexpr std::size_t bigSize = std::size_t{8} << 20;
constexpr int smallFiles = 100;

/// nginx on a free loopback port, serving a folder of files, for as long as the process runs.
class Server {
public:
    Server() {
        // The process id gives each running benchmark a folder of its own.
        root = fs::temp_directory_path() / ("corvane-bench-" + std::to_string(getpid()));
        fs::create_directories(root / "files");
        // An nginx started by root runs its workers as another user, who must still be able to
        // enter this folder.
        fs::permissions(root, fs::perms::all, fs::perm_options::add);
        std::string block(bigSize, '\0');
        for (int i = 0; i < bigFiles; ++i) {
            // `at` is a multiple of 4096, so its low byte is zero and the cast leaves just `i`:
            // file 3 has a 3 at 0, 4096, 8192 and so on. That gives each big file its own MD5 for
            // only 2048 writes.
            for (std::size_t at = 0; at < block.size(); at += 4096) block[at] = char(i + at);
            Files::Write(root / "files" / ("big" + std::to_string(i)), block);
            big.push_back({"big" + std::to_string(i), Md5::Of(block)});
        }
        for (int i = 0; i < smallFiles; ++i) {
            const std::string bytes = "small " + std::to_string(i);
            Files::Write(root / "files" / ("small" + std::to_string(i)), bytes);
            small.push_back({"small" + std::to_string(i), Md5::Of(bytes)});
        }
        // Falls in 20000 to 39999: process 41234 gets port 21234.
        port = 20000 + getpid() % 20000;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before nginx reads it. `daemon off` keeps nginx in the spawned process, so
        // that `nginx` holds the id to signal and wait for.
        std::ofstream(root / "nginx.conf")
            << "daemon off; pid " << (root / "pid").string() << "; error_log "
            << (root / "error.log").string() << "; events {} http { access_log off;"
            << " server { listen 127.0.0.1:" << port << "; location / { root "
            << (root / "files").string() << "; } } }";
        // Named strings, because `arguments` keeps pointers into them until the spawn has
        // returned.
        const std::string prefix = root.string(), conf = (root / "nginx.conf").string();
        const char* arguments[] = {"/usr/sbin/nginx", "-p",   prefix.c_str(), "-c",
                                   conf.c_str(),      nullptr};
        posix_spawn(&nginx, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ);
        // The spawn returns before nginx listens; the pause lets it open its port before the first
        // request.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~Server() {
        // Waiting for the exit comes before the removal, so that nginx no longer uses its pid file
        // and log when the folder goes.
        kill(nginx, SIGTERM);
        waitpid(nginx, nullptr, 0);
        fs::remove_all(root);
    }

    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + name;
    }

    fs::path root;
    int port = 0;
    pid_t nginx = 0;
    std::vector<std::pair<std::string, std::string>> big, small;
};

Server& Served() {
    static Server server;
    return server;
}

// Called ahead of the timed loops, so that writing and hashing the served files does not count as
// download time.
void Setup() {
    Bench::Declare({DeclareHostTypes});
    Served();
}

/// Fetches the files with five downloaders, as the update does, and counts the frames.
int Download(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path local = Served().root / "local";
    // Starts from an empty folder, so that no copy from an earlier iteration can stand in for a
    // download. The curl benchmark clears its folder inside the timed loop too.
    fs::remove_all(local);
    fs::create_directories(local);
    const Ref<SceneObject> host = SceneObject::Create("GameManager");
    std::vector<DownloadEntry> lists[5];
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Deals the files out in turn: file 7 goes to list 2, and 40 files make five lists of 8.
        lists[i % 5].push_back(
            {Served().Url(files[i].first), local / files[i].first, files[i].second});
    }
    // The callbacks hold a reference to this local, so no downloader may call back after this
    // function returns.
    std::size_t done = 0;
    for (auto& list : lists) {
        host->AddComponent<AsynDownloadMono>()->DownLoadList(std::move(list), [&] { ++done; });
    }
    // Frames at 60 per second, as on a phone, so that the network has the time it would have.
    int frames = 0;
    // `due` advances by a fixed step rather than from the present time, so after a slow frame the
    // sleeps shorten until the pace is 60 per second again. Completion is only noticed between
    // frames: if the last file ends in the third step, the result is 3, after about 50 ms.
    for (auto due = std::chrono::steady_clock::now(); done < files.size(); ++frames) {
        due += std::chrono::microseconds(16667);
        Frame::Step(1.0 / 60);
        std::this_thread::sleep_until(due);
    }
    host->Destroy();
    Frame::Step(1.0 / 60);
    return frames;
}

void OurDownloads(benchmark::State& state) {
    Setup();
    for (auto _ : state) Download(Served().big);
}

/// curl with five transfers at a time, then md5sum over what arrived.
void CurlDownloads(benchmark::State& state) {
    Setup();
    const fs::path local = Served().root / "curl";
    std::string urls, names;
    for (const auto& [name, md5] : Served().big) {
        // curl pairs the first `-o` with the first URL, the second with the second, and so on, so
        // each path must stay beside its URL.
        urls += " -o " + (local / name).string() + " " + Served().Url(name);
        names += " " + (local / name).string();
    }
    for (auto _ : state) {
        fs::remove_all(local);
        fs::create_directories(local);
        // `&&` carries a curl failure into the exit status. md5sum reads each file back, as a
        // counterpart to our verification, and its output is dropped.
        const std::string command = "curl -s --no-progress-meter --parallel --parallel-max 5" +
                                    urls + " && md5sum" + names + " >/dev/null";
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
}

double FramesPerSmallFile() {
    Setup();
    // A warm-up whose count is discarded, so that first-use costs stay out of the result.
    Download(Served().small);
    // Each downloader gets 100 / 5 = 20 files, so 60 frames in all would give 3, which is just the
    // limit.
    return double(Download(Served().small)) / (smallFiles / 5.0);
}

std::string ListText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "lua/folder" + std::to_string(i % 100) + "/file" + std::to_string(i) +
                ".lua|0123456789abcdef0123456789abcdef|" + std::to_string(i) + "\n";
    }
    return text;
}

const Bench::Ratio downloads("40 files of 8 MiB from loopback nginx, fetched and verified",
                             OurDownloads, "`curl --parallel --parallel-max 5` and `md5sum`",
                             CurlDownloads, 1);
const Bench::Count smallFrames("Frames per small file and downloader", FramesPerSmallFile, 3);
/// Ten lists of a tenth of the lines, all kept as long as the big one is, so that both hold the
/// same memory.
void ParseTenSmallLists(benchmark::State& state) {
    // Parsing this text ten times gives the same 100,000 lines an iteration as the large list.
    const std::string text = ListText(10000);
    for (auto _ : state) {
        std::vector<std::pair<FileList, std::unordered_map<std::string, std::string>>> kept;
        for (int i = 0; i < 10; ++i) {
            FileList list = FileList::Parse(text);
            auto versions = list.Versions();
            kept.emplace_back(std::move(list), std::move(versions));
        }
        benchmark::DoNotOptimize(kept);
    }
}

Bench::Run ParseList(int lines) {
    // Captures `lines` by value, since the benchmark runs long after `ParseList` has returned.
    return [lines](benchmark::State& state) {
        const std::string text = ListText(lines);
        for (auto _ : state) {
            FileList list = FileList::Parse(text);
            auto versions = list.Versions();
            benchmark::DoNotOptimize(versions);
        }
    };
}

// A step that grew with the square of the lines would be 10 times the floor; what a large list
// costs beyond the floor is its hash table's falling out of the caches.
const Bench::Ratio listLines("A list of 100,000 lines", ParseList(100000), "10 lists of 10,000",
                             ParseTenSmallLists, 3);

}  // namespace
