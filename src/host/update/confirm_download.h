#pragma once

#include <functional>
#include <string>

namespace Corvane::ConfirmDownload {

/// "您需要下载补丁 1.23 MB！..." for a download of that many bytes, in decimal megabytes.
std::string Prompt(std::int64_t bytes);

/// Shows the start scene's dialog "Canvas/ConfirmDownloadUI" with the prompt; its confirm button
/// hides it and calls `confirm`, its cancel button calls `cancel`. Logs "asking to download N
/// MB" once it shows. False when the scene has no such dialog.
bool Show(std::int64_t bytes, std::function<void()> confirm, std::function<void()> cancel);

}  // namespace Corvane::ConfirmDownload
