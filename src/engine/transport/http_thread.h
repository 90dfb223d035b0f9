#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/md5.h"

/// The HTTP thread behind `WebRequest`. Private to this folder.
namespace Engine {

/// One transfer. The main thread fills the request before `Submit`; from then on only the HTTP
/// thread writes the rest, until it sets `done`, after which only the main thread reads it.
struct Transfer {
    std::string url;
    bool post = false;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string savePath;
    long stallSeconds = 30;
    std::uint64_t bodyLimit = 0;  ///< The most bytes of a body kept in memory; 0 for no limit.

    std::atomic<bool> done = false;
    std::atomic<bool> aborted = false;
    std::atomic<std::uint64_t> received = 0;
    std::atomic<std::uint64_t> expected = 0;  ///< 0 while the size is not known.
    bool connectionFailed = false;
    bool writeFailed = false;
    bool tooLarge = false;
    std::string writeError;
    long code = 0;
    std::string error;
    std::string data;
    Md5 hash;
    std::string digest;
    std::unique_ptr<Files::Writer> file;  ///< Committed only when the transfer succeeds.
};

namespace Http {

/// Starts the transfer on the HTTP thread, which is made on first use and stops at shutdown.
void Submit(const std::shared_ptr<Transfer>& transfer);
/// Stops a transfer that has not finished; it then finishes as a failure.
void Abort(const std::shared_ptr<Transfer>& transfer);

}  // namespace Http
}  // namespace Engine
