/*
 * Turns the player's command line into an Options value. CLI11 reads the plain options straight
 * into their fields, while --size and --meta are collected as text and taken apart once parsing
 * has succeeded. The data path is settled last, from the option or the environment, and always
 * ends up absolute.
 */
#include "app/player/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace App {
namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/corvane; without HOME it starts from the current folder.
std::string DefaultDataPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/corvane";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/corvane";
}

void ReadSize(const std::string& size, Options& options) {
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    // The fourth conversion is there to catch leftovers: "1280x720" fills exactly three,
    // "1280x720p" fills four and "1280x" only two, so both of those are refused.
    const bool read =
        std::sscanf(size.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) == 3 &&
        (separator == 'x' || separator == 'X');
    if (!read || width < 1 || height < 1 || width > 8192 || height > 8192) {
        throw Engine::Error("--size wants WxH, each from 1 to 8192, not {}", size);
    }
    options.width = width;
    options.height = height;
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
    // The transformer turns the name into its enumerator and rejects names outside this table;
    // without the option the default in Options stands.
    app.add_option("--platform", options.platform, "What the host takes itself to run on")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Engine::Platform>{{"android", Engine::Platform::Android},
                                                    {"ios", Engine::Platform::Ios},
                                                    {"desktop", Engine::Platform::Desktop},
                                                    {"editor", Engine::Platform::Editor},
                                                    {"web", Engine::Platform::Web}}));
    app.add_flag("--fixed-step", options.fixedStep, "Frames follow at once, each 1/60 s");
    // Zero is refused, so an `Options::frames` that is set holds at least 1.
    app.add_option("--frames", options.frames, "End after this many frames")
        ->check(CLI::PositiveNumber);
    std::string size;
    app.add_option("--size", size, "WxH: the screen size; the window can be resized");
    app.add_flag("--headless", options.headless, "No window; the game is still drawn");
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG");
    app.add_option("--replay", options.replay, "Play taps, drags, typing, waits and screenshots");
    // Only the request for help is handled here: it prints the text and sets `exit`. Other parse
    // errors go on to the caller.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        exit = app.exit(help);
        return options;
    }
    for (const std::string& entry : metadata) {
        // The first sign splits the entry: "a=b=c" gives key "a" and value "b=c". "a=" gives an
        // empty value, "=b" is refused, and a repeated key keeps its last value.
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw Engine::Error("--meta wants KEY=VALUE, not {}", entry);
        }
        options.metadata[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    if (!size.empty()) ReadSize(size, options);
    if (options.data.empty()) options.data = DefaultDataPath();
    // Made absolute after the default is chosen, since that may be relative too. From /home/me,
    // "x/../data/" becomes "/home/me/data/", and the loop below then drops the final slash but
    // leaves a lone "/" alone.
    options.data = std::filesystem::absolute(options.data).lexically_normal().generic_string();
    while (options.data.size() > 1 && options.data.ends_with('/')) options.data.pop_back();
    return options;
}

}  // namespace App
