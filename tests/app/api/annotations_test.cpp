/*
 * Checks the Lua reference that App::WriteAnnotations writes from the registered types. One test
 * declares a small class and compares its section word for word; the other two declare the whole
 * application, then look up each saved setting in the text and let Lua parse it all. The tests
 * read the same global registry, Engine::Types(), so declarations have to come before the writing.
 */
#include "app/api/annotations.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "app/common/declarations.h"
#include "engine/base/type.h"
#include "engine/script/declare.h"

namespace {

// A made-up class that uses each kind of member once.
class Lantern : public Engine::Object {
public:
    // Blue skips to 4 so that the test can tell the real values from mere positions in the list.
    enum class Colour { Amber, Blue = 4 };

    float brightness = 1;
    int Light(int wick, std::string_view name) { return wick + int(name.size()); }
    // The second overload has to show up as an @overload line above the first one's function.
    int Light(bool) { return 0; }
    int Lit() const { return 1; }
    static std::string Maker() { return "glass\"works"; }
};

void DeclareLantern() {
    Engine::Declarations types;
    // The casts pick one Light each, since the bare name is ambiguous as a template argument.
    // hiddenSetting names the same field as brightness but is Saved only, so it must appear as a
    // comment.
    types.Class<Lantern>("Lamps.Lantern")
        .Field<&Lantern::brightness>("brightness")
        .Property<&Lantern::Lit>("lit")
        .Constant("Model", "L-1")
        .Method<static_cast<int (Lantern::*)(int, std::string_view)>(&Lantern::Light)>(
            "Light(wick, name)")
        .Method<static_cast<int (Lantern::*)(bool)>(&Lantern::Light)>("Light(on)")
        .Static<&Lantern::Maker>("Maker")
        .Field<&Lantern::brightness>("hiddenSetting", Engine::Saved);
    types.Enum<Lantern::Colour>("Lamps.Lantern.Colour", {{"Amber", Lantern::Colour::Amber},
                                                         {"Blue", Lantern::Colour::Blue}});
}

TEST(Annotations, WriteEachKindOfMemberAsLuaLSReadsIt) {
    DeclareLantern();
    const std::string text = App::WriteAnnotations(Engine::Types());
    EXPECT_NE(text.find("Lamps = {}\n"), std::string::npos) << text;
    EXPECT_NE(text.find("---@class Lamps.Lantern\n"
                        "---@field brightness number\n"
                        "---@field lit integer read-only\n"
                        "---@field Model string \"L-1\"\n"
                        "Lamps.Lantern = {}\n"
                        "-- saved: Lamps.Lantern.hiddenSetting number\n"
                        "\n"
                        "---@param wick integer\n"
                        "---@param name string\n"
                        "---@return integer\n"
                        "---@overload fun(on: boolean): integer\n"
                        "function Lamps.Lantern:Light(wick, name) end\n"
                        "\n"
                        "---@return string\n"
                        "function Lamps.Lantern.Maker() end\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("---@enum Lamps.Lantern.Colour\nLamps.Lantern.Colour = {\n"
                        "    Amber = 0,\n    Blue = 4,\n}\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("---@field hiddenSetting"), std::string::npos)
        << "a setting that files give and Lua cannot see is only a comment";
}

// The content files' settings are those that the reference lists, under their class or as
// comments, and those of the types that scripts cannot name after everything else.
TEST(Annotations, ListEverySavedSetting) {
    App::DeclareEverything();
    const std::string text = App::WriteAnnotations(Engine::Types());
    std::size_t count = 0;
    for (const Engine::Type* type : Engine::Types().All()) {
        const std::string head = (type->hidden ? "\n-- " : "\n---@class ") + type->name;
        // The character after the name keeps a longer name from matching: "Lamps.Lantern" must not
        // find "Lamps.Lantern.Colour". A type with a base is found by the second search, with " :
        // ".
        std::size_t begin = text.find(head + (type->hidden ? ", " : "\n"));
        if (begin == std::string::npos) begin = text.find(head + " : ");
        for (const Engine::Property& property : type->properties) {
            // Only settings that a file can give count: saved, per object, and with a setter.
            if (!(property.access & Engine::Saved) || property.isStatic || !property.set) continue;
            ++count;
            ASSERT_NE(begin, std::string::npos) << type->name;
            // A type's block ends at the first blank line, so a setting found beyond it belongs to
            // another type.
            const std::size_t end = text.find("\n\n", begin + 1);
            const bool seen = (property.access & Engine::Scripted) && !type->hidden;
            const std::string line = seen ? "\n---@field " + property.name + " "
                                          : "\n-- saved: " + type->name + "." + property.name + " ";
            const std::size_t at = text.find(line, begin);
            EXPECT_TRUE(at != std::string::npos && at < end) << type->name << "." << property.name;
        }
    }
    // Guards against passing with nothing checked, as an empty registry would.
    EXPECT_GT(count, 100u);
    EXPECT_NE(text.find("-- saved: Corvane.SoundOperation.operationType "), std::string::npos);
    EXPECT_NE(text.find("\n-- LuaSEPlayer : Engine.Behaviour, which scripts cannot name\n"
                        "-- saved: LuaSEPlayer.descr string\n"),
              std::string::npos);
}

TEST(Annotations, TheWholeReferenceIsLua) {
    App::DeclareEverything();
    const std::string text = App::WriteAnnotations(Engine::Types());
    lua_State* lua = luaL_newstate();
    // luaL_loadbuffer compiles the text without running it, so this checks syntax only.
    const int status = luaL_loadbuffer(lua, text.data(), text.size(), "=reference");
    // The message is copied into a std::string before lua_close frees the one Lua owns.
    const std::string message = status ? lua_tostring(lua, -1) : "";
    lua_close(lua);
    EXPECT_EQ(status, 0) << message;
    EXPECT_NE(text.find("function Corvane.Util.CallMethod("), std::string::npos);
}

}  // namespace
