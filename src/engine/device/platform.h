#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// What the host takes itself to run on.
enum class Platform { Android, Ios, Desktop, Editor, Web };

/// What the application was started with. The player fills it in before the first frame; after
/// that any thread may read it.
struct Launch {
    Platform platform = Platform::Android;
    std::string persistentDataPath;  ///< Absolute, without a slash at its end.
    std::string version;
    std::map<std::string, std::string> metadata;

    static Launch& Current();

    bool IsPhone() const { return platform == Platform::Android || platform == Platform::Ios; }

    /// On Android the package itself. Elsewhere it must be writable, so it is the persistent path.
    std::string ApplicationDataPath() const;
};

enum class Reachability { None, CarrierData, LocalNetwork };

Reachability NetworkReachability();

}  // namespace Engine
