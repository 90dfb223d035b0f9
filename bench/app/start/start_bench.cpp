// How soon the real player reaches the game when the content update finds nothing to download.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "support/goals.h"

// POSIX leaves this declaration to the program; Start passes it on so that a child gets this
// process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs a program with its standard output and error going to `log`; gives its process id.
pid_t Start(std::vector<std::string> arguments, const fs::path& log) {
    // The pointers lead into the strings of `arguments`, which is taken by value so that they are
    // writable and outlive the spawn. The null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 has to be opened on the log before 2 becomes a copy of it; the other way round,
    // errors would go to this process's own output.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // No search of PATH is made, so argv[0] must be a path. The error number is kept until the
    // actions are destroyed, and then thrown on.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw Engine::Error("cannot start {}", arguments[0]);
    return pid;
}

// Blocks until the child ends. A child ended by a signal gives -1, so a comparison with 0 takes it
// for a failure.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The frame on which the packed project heard `Game.OnInitOK`, played headless against a patch
/// service on loopback whose list matches the package's.
double FramesToInitOk() {
    const fs::path temp = fs::temp_directory_path() / ("corvane-start-" + std::to_string(getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp);
    if (Wait(Start({PACK, PROJECT, (temp / "out").string()}, temp / "pack.log")) != 0) {
        throw Engine::Error("the pack tool failed: {}", Engine::Files::Read(temp / "pack.log"));
    }
    const pid_t service =
        Start({"/usr/bin/python3", PATCH_SERVICE, (temp / "out/patch/Android").string(), "60"},
              temp / "service.log");
    // The service's first line of output is taken as its port. The newline must be there, so a
    // half-written number is not used; 100 tries of 50 ms wait about 5 seconds at most.
    std::string port;
    for (int tries = 0; tries < 100 && port.empty(); ++tries) {
        usleep(50'000);
        const std::string text = Engine::Files::Read(temp / "service.log");
        if (text.find('\n') != std::string::npos) port = text.substr(0, text.find('\n'));
    }
    double frame = -1;
    if (!port.empty()) {
        const int status =
            Wait(Start({PLAYER, "--package", (temp / "out/game.zip").string(), "--data",
                        (temp / "data").string(), "--meta", "WEB_URL=http://127.0.0.1:" + port,
                        "--headless", "--frames", "600"},
                       temp / "player.log"));
        std::smatch match;
        const std::string log = Engine::Files::Read(temp / "player.log");
        // The line in the log counts only if the player also exited with 0.
        if (status == 0 && std::regex_search(log, match, std::regex("OnInitOK at frame (\\d+)"))) {
            frame = std::stod(match[1]);
        } else {
            std::fprintf(stderr, "the player did not reach Game.OnInitOK:\n%s", log.c_str());
        }
    }
    kill(service, SIGTERM);
    Wait(service);
    fs::remove_all(temp);
    // A failure becomes 1e9, far above the 10 given below, so it cannot pass for an early frame.
    return frame < 0 ? 1e9 : frame;
}

const Bench::Count start("Frames from a headless start with nothing to download to Game.OnInitOK",
                         FramesToInitOk, 10);

}  // namespace
