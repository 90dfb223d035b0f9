#include "app/player/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace App {
namespace {

std::string DefaultDataPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/corvane";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/corvane";
}

}  // namespace

Options ParseOptions(int argc, char** argv, std::optional<int>& exit) {
    Options options;
    std::vector<std::string> metadata;
    CLI::App app("Plays a Corvane package.", "corvane");
    app.add_option("--package", options.package, "The package: a zip archive or a folder")
        ->required();
    app.add_option("--data", options.data, "The persistent data path, which holds the settings");
    app.add_option("--meta", metadata, "KEY=VALUE: one entry of the package metadata");
    app.add_option("--platform", options.platform, "What the host takes itself to run on")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Engine::Platform>{{"android", Engine::Platform::Android},
                                                    {"ios", Engine::Platform::Ios},
                                                    {"desktop", Engine::Platform::Desktop},
                                                    {"editor", Engine::Platform::Editor},
                                                    {"web", Engine::Platform::Web}}));
    app.add_flag("--fixed-step", options.fixedStep, "Frames follow at once, each 1/60 s");
    app.add_option("--frames", options.frames, "End after this many frames")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        exit = app.exit(help);
        return options;
    }
    for (const std::string& entry : metadata) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw Engine::Error("--meta wants KEY=VALUE, not {}", entry);
        }
        options.metadata[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    if (options.data.empty()) options.data = DefaultDataPath();
    options.data = std::filesystem::absolute(options.data).lexically_normal().generic_string();
    while (options.data.size() > 1 && options.data.ends_with('/')) options.data.pop_back();
    return options;
}

}  // namespace App
