// corvane-api [FILE]: writes the Lua API reference to FILE, or to standard output.
// corvane-api --check FILE: fails when FILE is not what the declarations give now.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/api/annotations.h"
#include "app/common/declarations.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/type.h"

int main(int argc, char** argv) {
    std::string file;
    bool check = false;
    CLI::App app("Writes the Lua API reference of Corvane as LuaLS annotations.", "corvane-api");
    app.add_option("FILE", file, "Where the reference goes; standard output when left out");
    app.add_flag("--check", check, "Only compare FILE with the reference")->needs("FILE");
    CLI11_PARSE(app, argc, argv);
    try {
        App::DeclareEverything();
        const std::string reference = App::WriteAnnotations(Engine::Types());
        if (check) {
            if (Engine::Files::Read(file) == reference) return 0;
            Engine::Log::Error("{} is stale: run corvane-api {} and commit the result", file, file);
            return 1;
        }
        if (file.empty())
            std::cout << reference;
        else
            Engine::Files::Write(file, reference);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
    return 0;
}
