/*
 * Reads the web address and the channel from the package metadata and puts a default in place of
 * an empty or placeholder value, which also covers a failed read, since `ReadMeta` then gives "".
 */
#include "host/core/app_const.h"
#include "host/luautil/util.h"
#include "host/native/native_center.h"
#include "host/native/web_service.h"

namespace Corvane::Util {

std::string GetBGURL() {
    const std::string url = NativeCenter::Instance().ReadMeta("WEB_URL");
    return url.empty() || url == "quicksdk_weburl" ? AppConst::WebUrl() : url;
}

std::string GetChannel() {
    const std::string channel = NativeCenter::Instance().ReadMeta("WEB_CHANNEL");
    return channel.empty() || channel == "quicksdk_webchannel" ? "test" : channel;
}

}  // namespace Corvane::Util
