/*
 * Runs a command with its standard output on a pipe, so that a test can read its lines and end it.
 * The constructor forks and ReadLine takes the output line by line. Running and Wait collect the
 * exit status, and once `ended` is set the pid is neither waited for nor signalled again.
 */
#include "support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which outlive the call to execv. That call
    // expects a null pointer at the end and does not search PATH, so the first string must be a
    // path.
    for (const std::string& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
    arguments.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        dup2(pipes[1], STDOUT_FILENO);
        close(pipes[0]);
        close(pipes[1]);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held a write end, reading would never report the end of the output.
    close(pipes[1]);
    output = pipes[0];
    if (pid < 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    // A child not yet collected is told to end and waited for, so that no zombie stays behind.
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    close(output);
}

bool ChildProcess::Running() {
    if (ended) return false;
    int raw = 0;
    // WNOHANG makes waitpid return 0 while the child still runs.
    if (waitpid(pid, &raw, WNOHANG) != pid) return true;
    ended = true;
    // A child ended by a signal has no exit code and gets -1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
}

int ChildProcess::Wait() {
    if (!ended) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        ended = true;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return status;
}

std::string ChildProcess::ReadLine(int patience) {
    while (true) {
        // One read may bring several lines: of "a\nb" the call returns "a" and keeps "b" for the
        // next.
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        pollfd watched{output, POLLIN, 0};
        char buffer[4096];
        // The patience, in milliseconds, starts anew whenever bytes arrive without completing a
        // line. A timeout, the end of the output and a read error all end in the same exception.
        const ssize_t size =
            poll(&watched, 1, patience) > 0 ? read(output, buffer, sizeof buffer) : 0;
        if (size <= 0) throw std::runtime_error("the child printed no line");
        pending.append(buffer, std::size_t(size));
    }
}

}  // namespace Testing
