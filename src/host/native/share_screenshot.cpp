/*
 * Captures the screen and shares the picture through a coroutine that spans several frames. The
 * file is written before the request is sent, so the path in the JSON already names a finished
 * picture. The file name is fixed before the first wait and carries the local time in ticks, which
 * keeps pictures taken at different moments apart.
 */
#include <chrono>
#include <ctime>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/capture.h"
#include "host/native/native_center.h"

namespace Corvane {
namespace {

/// The local time in ticks of 100 ns since the first of January of the year 1.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    constexpr std::int64_t ticksTo1970 = 621355968000000000;
    const std::int64_t sinceEpoch =
        duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // One second is 10,000,000 ticks of 100 ns. For an offset of two hours east, 7,200 seconds,
    // this adds 72,000,000,000 ticks to the UTC count.
    return ticksTo1970 + sinceEpoch + std::int64_t(local.tm_gmtoff) * 10000000;
}

}  // namespace

void NativeCenter::ShareScreenshoot(const std::string& _platform, const std::string& title,
                                    const std::string& text, const std::string& url) {
    StartTask(ShareScreeshot(_platform, title, text, url));
}

// The strings are taken by value because the coroutine goes on after `ShareScreenshoot` has
// returned, when references to its arguments could dangle.
Engine::Task NativeCenter::ShareScreeshot(std::string _platform, std::string title,
                                          std::string text, std::string url) {
    const std::string name = "zq_screeshot_" + std::to_string(LocalTicks()) + ".jpg";
    co_await Engine::EndOfFrame();
    const Engine::Bitmap picture = Engine::ScreenCapture::Read();
    // Encoding and writing wait for the next frame, so their cost does not fall into the frame
    // that was captured.
    co_await Engine::NextFrame();
    const std::string path = Engine::Launch::Current().persistentDataPath + "/" + name;
    Engine::Log::Info("Path:{}", path);
    Engine::Files::Write(path, Engine::EncodeJpeg(picture, 75));
    const std::string request = Engine::WriteJson(Engine::JsonObject({
        {"title", Engine::Value(title)},
        {"Text", Engine::Value(text)},
        {"cmd", Engine::Value("NativeShare")},
        {"url", Engine::Value(url)},
        {"imagePath", Engine::Value(path)},
        {"platform", Engine::Value(_platform)},
    }));
    NativeShare(request);
}

}  // namespace Corvane
