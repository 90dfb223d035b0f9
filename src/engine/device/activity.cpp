/*
 * Holds the current activity in a global slot and supplies a substitute that answers calls without
 * any native layer. Messages go the other way: `SendMessage` defers each one to the frame loop,
 * which looks up the scene object and hands it the text. The locale comes from the environment
 * alone.
 */
#include "engine/device/activity.h"

#include <cstdlib>

#include "engine/base/convert.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

class StandInActivity final : public Activity {
public:
    Value Call(const std::string& method, std::span<const std::string> arguments,
               Returns returns) override {
        // Answers with a text whatever `returns` asks for; a key that the metadata lacks gives ""
        // rather than nil.
        if (method == "readMeta" && arguments.size() == 1) {
            const auto& metadata = Launch::Current().metadata;
            const auto found = metadata.find(arguments[0]);
            return Value(found == metadata.end() ? std::string() : found->second);
        }
        std::string list;
        for (const std::string& argument : arguments) {
            list += (list.empty() ? "" : ", ") + ToValue(argument).ToString();
        }
        Log::Info("the stand-in activity takes {}({})", method, list);
        switch (returns) {
            case Returns::Text: return Value("");
            case Returns::Integer: return Value(0);
            default: return {};
        }
    }
};

}  // namespace

Activity* Activity::Current() {
    return Global<std::unique_ptr<Activity>>().get();
}

// Destroys the activity that was current, so a pointer from an earlier `Current` must not be used
// after this.
void Activity::SetCurrent(std::unique_ptr<Activity> activity) {
    Global<std::unique_ptr<Activity>>() = std::move(activity);
}

std::unique_ptr<Activity> MakeStandInActivity() {
    return std::make_unique<StandInActivity>();
}

void SendMessage(std::string object, std::string method, std::string text) {
    // The lambda owns its strings because it runs after the sender has returned. The object is
    // looked up only then.
    Frame::Post([object = std::move(object), method = std::move(method), text = std::move(text)] {
        const Ref<SceneObject> target = Scene::Find(object);
        const Value argument(text);
        if (!target) {
            Log::Warning("a message for {}.{} found no such object", object, method);
        } else if (!target->Receive(method, {&argument, 1})) {
            Log::Warning("a message for {}.{} found no such method", object, method);
        }
    });
}

std::string PreferredLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale(value);
        // Cuts off further languages, encoding and modifier: "de:en" gives "de", "de_AT.UTF-8"
        // gives "de_AT".
        locale = locale.substr(0, locale.find_first_of(":.@"));
        // "C.UTF-8" is "C" by now and ends the search, even if a later variable names a locale.
        if (locale == "C" || locale == "POSIX") return "";
        return locale;
    }
    return "";
}

}  // namespace Engine
