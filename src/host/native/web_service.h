#pragma once

#include <string>

/// Where the web service is, and which channel this build belongs to, from the package metadata.
/// Members of `Util`. Main thread only.
namespace Corvane::Util {

/// WEB_URL, or the development web service when it is unset or the placeholder.
std::string GetBGURL();
/// WEB_CHANNEL, or "test" when it is unset or the placeholder.
std::string GetChannel();

}  // namespace Corvane::Util
