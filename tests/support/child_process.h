#pragma once

#include <string>
#include <vector>

namespace Testing {

/// A program that a test starts, with its standard output on a pipe. Unless it has ended, it is
/// ended by its own process id with this object.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Whether it is still running.
    bool Running();
    /// Waits for it to end and gives its exit status, or -1 when a signal ended it.
    int Wait();

    /// The next line that it prints, without the newline; throws once it ends or after `patience`
    /// milliseconds.
    std::string ReadLine(int patience = 30000);

private:
    int pid = -1;
    bool ended = false;
    int status = 0;
    int output = -1;
    std::string pending;
};

}  // namespace Testing
