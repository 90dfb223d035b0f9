/*
 * Parses short script texts and checks what comes out: the lines, the index behind each label, the
 * raw parameters of commands and the message thrown for each mistake. The fixture registers the
 * engine's commands first, because parsing checks command and parameter names against them. No
 * runtime is started; the last table hands its conditions straight to Holds.
 */
#include "engine/story/script.h"
#include "engine/story/commands.h"
#include "story_test.h"

namespace {

using namespace Engine;
using namespace Engine::Story;

class ScriptTest : public Testing::StoryTest {
protected:
    ScriptTest() { RegisterEngineCommands(); }
};

TEST_F(ScriptTest, ReadsLabelsLinesAndCommands) {
    const Ref<Script> script = Script::FromText("s", R"(# comment
*start
Mia: Hello: there
It was late: very late.
Note:no space
@wait 2
@choice "Say \"hi\"" Goto:start Set:"A=1 2"
*end)");
    // The comment and the two labels take no entry, so eight lines of text leave five. A label
    // holds the index of the line after it: start is 0, and end, with nothing after it, is 5, one
    // past the last.
    ASSERT_EQ(script->lines.size(), 5u);
    EXPECT_EQ(script->IndexOf("start"), 0);
    EXPECT_EQ(script->IndexOf("end"), 5);
    EXPECT_EQ(script->lines[0].author, "Mia");
    EXPECT_EQ(script->lines[0].text, "Hello: there");
    EXPECT_EQ(script->lines[1].author, "") << "a speaker's name is one word";
    EXPECT_EQ(script->lines[2].author, "") << "a colon without a space";
    // The script gave the 2 without a name; it is filed under the parameter Seconds.
    EXPECT_EQ(*script->lines[3].command->Raw("Seconds"), "2");
    const Command& choice = *script->lines[4].command;
    EXPECT_EQ(*choice.Raw("Text"), "Say \"hi\"");
    EXPECT_EQ(*choice.Raw("Set"), "A=1 2");
    // Counted from 1 in the text itself, comment and label included, unlike the index 4 in lines.
    EXPECT_EQ(choice.spot.lineNumber, 7);
}

TEST_F(ScriptTest, MistakesNameTheScriptAndLine) {
    for (auto [text, message] : {
             std::pair{"\n@nothing", "s:2: unknown command nothing"},
             {"@set X Nope:1", "s:1: set has no parameter Nope"},
             {"@stop now", "s:1: stop takes no nameless parameter (\"now\")"},
             {"@set X 3 4", "s:1: set \"3\" is no Name:value parameter"},
             {"@choice \"open", "s:1: a quote is not closed"},
             {"*a\n*a", "s:2: label a is there twice"},
             {"\n\n@goto away", "s:3: unknown label away"},
         }) {
        EXPECT_EQ(Testing::FailureOf([&, text = text] { Script::FromText("s", text); }), message)
            << text;
    }
}

TEST_F(ScriptTest, ConditionsCompareNumbersAsNumbersAndTextAsText) {
    // As text "10" would sort before "9", so the first row holds only as numbers. "9x" is no
    // number, which turns the second row into a comparison of text.
    for (auto [condition, holds] : {std::pair{"10 > 9", true},
                                    {"10 > 9x", false},
                                    {"a == a", true},
                                    {"1.0 == 1", true},
                                    {"b != a", true},
                                    {"3 <= 3", true},
                                    {"true", true},
                                    {"0", false},
                                    {"false", false},
                                    {"", false}}) {
        EXPECT_EQ(Holds(condition), holds) << condition;
    }
}

}  // namespace
