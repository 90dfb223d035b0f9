// Every list and map field that Lua sees, walked from Lua with pairs, ipairs and #, as scripts walk
// the tables that the host hands them.
#include <cstdio>

#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "reach.h"
#include "support/host/host_test.h"

namespace {

using namespace Engine;

/// A Lua literal for an item of a simple type; empty for any other.
std::string Sample(std::string_view type) {
    if (type.ends_with('?')) type.remove_suffix(1);
    if (type == "integer" || type == "number") return "3";
    if (type == "string") return "'walked'";
    if (type == "boolean") return "true";
    if (type == "function") return "function() end";
    return {};
}

/// A type's list and map fields as a Lua table: their names, how to reach them, and a sample key
/// and item where they are simple.
std::string Described(const Type& type) {
    std::string source = fmt::format("return {{name = '{}', component = {}, properties = {{",
                                     type.name, type.IsA(TypeOf<Component>()));
    for (const Property& property : type.properties) {
        if (!(property.access & Scripted) || !property.get || !property.type) continue;
        std::string name = property.type->name();
        if (name.ends_with('?')) name.pop_back();
        const bool list = name.starts_with('(') && name.ends_with(")[]");
        std::string key, item;
        if (list) {
            item = Sample(std::string_view(name).substr(1, name.size() - 4));
        } else if (name.starts_with("table<")) {
            const std::size_t comma = name.find(", ");
            if (comma == std::string::npos) continue;
            key = Sample(std::string_view(name).substr(6, comma - 6));
            item = Sample(std::string_view(name).substr(comma + 2, name.size() - comma - 3));
        } else {
            continue;
        }
        const bool writable = property.set && !(property.access & ReadOnly);
        source += fmt::format(
            "{{name = '{}', static = {}, writable = {}, list = {}, key = {}, sample = {}}},",
            property.name, property.isStatic, writable, list, key.empty() ? "nil" : key,
            item.empty() ? "nil" : item);
    }
    return source + "}}";
}

class ViewsTest : public Testing::HostTest {};

TEST_F(ViewsTest, EveryListAndMapFieldWalksWithPairsIpairsAndLength) {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    StartHost();
    Step();
    const Value walk =
        State()
            .DoString(Files::Read(TEST_FOLDER "/views.lua"), "@views.lua", Testing::Reach(State()))
            .First();
    int fields = 0, entries = 0;
    for (const Type* type : Types().All()) {
        if (type->hidden || (type->kind != Type::Kind::Class && type->kind != Type::Kind::Module)) {
            continue;
        }
        const Value info = State().DoString(Described(*type), "declared").First();
        const std::array<Value, 1> arguments{info};
        const Results walked = walk.As<Function>().Apply(arguments);
        fields += walked[0].As<int>();
        entries += walked[1].As<int>();
    }
    std::fprintf(stderr, "%d fields walked, %d entries\n", fields, entries);
    EXPECT_GT(entries, 0);
    Step(2);
    TakeErrors("");
}

}  // namespace
