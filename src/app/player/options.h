#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/device/platform.h"

namespace App {

/// What the player was asked to do.
struct Options {
    std::string package;
    std::string data;  ///< The persistent data path; made absolute.
    std::map<std::string, std::string> metadata;
    Engine::Platform platform = Engine::Platform::Android;
    bool fixedStep = false;
    std::optional<int> frames;
    int width = 1280, height = 720;
    bool headless = false;
    std::string screenshot;  ///< Where the last frame goes as a PNG; empty for nowhere.
    std::string replay;      ///< Input to play, as the README describes; empty for none.
};

/// Throws `CLI::ParseError` for what CLI11 can tell, and `Engine::Error` for the rest; `exit` is
/// set when the player should stop at once with that status, as after --help.
Options ParseOptions(int argc, char** argv, std::optional<int>& exit);

}  // namespace App
