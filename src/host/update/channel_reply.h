#pragma once

#include <string>

namespace Corvane {

/// The patch base URL, ending in "/Android/", that the web service's channel-info reply names for
/// an app of `appVersion`: the review patch server while that version is in review, the patch
/// server otherwise. Logs what it decided. Throws when the reply is no JSON object with code 200
/// and members of the right kinds, or when the URL is not http or https.
std::string PatchUrlOf(const std::string& reply, const std::string& appVersion);

}  // namespace Corvane
