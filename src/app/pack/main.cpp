// corvane-pack PROJECT OUT: turns a project folder into OUT/game.zip and OUT/patch/Android/.
#include <CLI/CLI.hpp>

#include "app/common/declarations.h"
#include "app/pack/packer.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    std::string project;
    std::string out;
    CLI::App app("Packs a Corvane project.", "corvane-pack");
    app.add_option("PROJECT", project, "The project folder, with app.json")->required();
    app.add_option("OUT", out, "Where game.zip and patch/ go")->required();
    CLI11_PARSE(app, argc, argv);
    // The command line is parsed before this block: CLI11_PARSE itself returns from main for a bad
    // argument or --help.
    try {
        App::DeclareEverything();
        // PackProject finishes before WritePackage starts, so a mistake in the project is reported
        // before anything in OUT is touched.
        App::WritePackage(App::PackProject(project), out);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
    Engine::Log::Info("packed {} into {}/game.zip and {}/patch/Android", project, out, out);
    return 0;
}
