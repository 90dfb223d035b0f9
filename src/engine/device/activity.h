#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/value.h"

namespace Engine {

/// The object of the platform's native layer whose methods scripts call by name: on Android the
/// current activity. Main thread only.
class Activity {
public:
    enum class Returns { Nothing, Text, Integer };

    virtual ~Activity() = default;

    /// Calls the method that takes these texts and returns what `returns` says: nil, a text or a
    /// number. Throws when there is no such method or it fails.
    virtual Value Call(const std::string& method, std::span<const std::string> arguments,
                       Returns returns) = 0;

    /// Null on a platform without one.
    static Activity* Current();
    static void SetCurrent(std::unique_ptr<Activity> activity);
};

/// Stands in for the activity on a desktop: "readMeta" answers from the package metadata, and
/// every other call is logged and gives "" or 0.
std::unique_ptr<Activity> MakeStandInActivity();

/// Calls `method` with `text` on the first active scene object named `object`, on the main thread
/// when the next frame begins. Any thread may send; a missing object or method is logged.
void SendMessage(std::string object, std::string method, std::string text);

/// The user's preferred locale, such as "zh_CN" or "en_GB"; empty when it is unknown.
std::string PreferredLocale();

}  // namespace Engine
