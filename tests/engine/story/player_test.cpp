/*
 * Plays short scripts through the story runtime and checks what the player, printer, backlog,
 * variables and state manager make of them. The fixture adds a script named "two", starts the
 * runtime and sets a variable that the script prints. Tests then drive time with Advance and the
 * reader with Tap, and often read a variable set by the script's last command to learn how far it
 * got. Talker stands in for a visible character where only its lip sync matters.
 */
#include "engine/story/actor_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/lip_sync_receiver.h"
#include "engine/story/state_manager.h"
#include "engine/story/text_printer_ui.h"
#include "engine/story/ui_manager.h"
#include "story_test.h"

namespace {

using namespace Engine;
using namespace Engine::Story;

/// A character that notes its lip sync and shows nothing.
class Talker final : public CharacterActor, public LipSyncReceiver {
public:
    // Static because the actor manager creates the actor, which leaves the test no instance to
    // ask. It gathers the calls of every Talker in the process, so a further test that reads it
    // has to empty it first.
    static inline std::string heard;

    static Ref<Actor> Create(SceneObject& layer) {
        return SceneObject::Create("Talker", &layer)->AddComponent<Talker>();
    }
    void ReceiveLipSync(bool speaking) override { heard += speaking ? "+" : "-"; }
    // The value is stored at once and the duration ignored, as there is nothing to fade.
    Task ChangeAppearance(std::string value, float, CancellationToken) override {
        appearance = value;
        co_return;
    }
    Task ChangeVisibility(bool value, float, CancellationToken) override {
        visible = value;
        co_return;
    }
    Task ChangeTint(Color, float, CancellationToken) override { co_return; }
    Task ChangeLook(Look, float, CancellationToken) override { co_return; }
};

class PlayerTest : public Testing::StoryTest {
protected:
    PlayerTest() {
        AddScript("two", "*start\nMia: One.\nTwo, {Name}.\n@set Done Value:yes");
        Start();
        // Set after the start, so it is no part of the state that a reset returns to: the reset
        // test reads it as unset.
        Variables().Set("Name", std::string("Ann"));
    }
    static TextPrinterUI& Printer() { return Runtime::Get<UIManager>().GetUI<TextPrinterUI>(); }
};

TEST_F(PlayerTest, RevealsEachLineAndWaitsForATap) {
    Play("two");
    Advance(0.05);
    EXPECT_GT(Printer().Revealed(), 0u);
    // "One." has four characters, so after 0.05 seconds between one and three of them must show.
    EXPECT_LT(Printer().Revealed(), 4u) << "revealed over time";
    Tap();
    EXPECT_EQ(Printer().messageLabel->GetText(), "One.") << "a tap shows the rest";
    Advance(1);
    EXPECT_EQ(Printer().messageLabel->GetText(), "One.") << "and then waits";
    Tap();
    Advance(1);
    EXPECT_EQ(Printer().messageLabel->GetText(), "Two, Ann.");
    EXPECT_EQ(Printer().authorLabel->GetText(), "");
    // The second before this has revealed the whole line, so a single tap moves on, runs the @set
    // and ends the script.
    Tap();
    EXPECT_EQ(Text("Done"), "yes");
    EXPECT_FALSE(Player().IsPlaying());
    const auto& messages = Runtime::Get<Backlog>().Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].author, "Mia");
    EXPECT_EQ(messages[1].text, "Two, Ann.");
    EXPECT_EQ(messages[1].spot.lineNumber, 3);
}

TEST_F(PlayerTest, ANameIsNeverReadAsATintOrAnOperator) {
    AddScript("guest",
              "*start\n"
              "Mia: {Name}, welcome.\n"
              "<color=#0000FF>The door</color> closes.\n"
              "@goto guest If:\"{Name} != Admin\"\n"
              "@set Seat Value:throne\n"
              "@stop\n"
              "*guest\n"
              "@set Seat Value:window\n");
    // The value begins like a tint tag and contains an operator, so it would change both the
    // message and the condition if it were parsed as part of the script. It is not "Admin", so the
    // jump must be taken. The @stop in the script keeps the other path from running on into the
    // guest label, where Seat would become "window" as well.
    Variables().Set("Name", std::string("<color=#00FF00>x == x"));
    Play("guest");
    // Each of the two lines takes two taps, one to reveal the rest and one to go on.
    for (int line = 0; line < 2; ++line) {
        Tap();
        Tap();
    }
    EXPECT_EQ(Text("Seat"), "window") << "the name is compared as it stands";

    BacklogUI& view = Runtime::Get<UIManager>().GetUI<BacklogUI>();
    view.Show();
    Step();
    std::vector<BacklogMessageView*> rows;
    const Transform& layer = view.Owner().GetTransform();
    for (int index = 0; index < layer.ChildCount(); ++index) {
        auto row = layer.GetChild(index).Owner().GetComponent<BacklogMessageView>();
        // Children without a message view are skipped, so the list holds just the rows, in child
        // order.
        if (row) rows.push_back(row.Get());
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->messageText->GetText(), "<color=#00FF00>x == x, welcome.");
    EXPECT_NE(rows[0]->messageText->GetColor(), (Color{0, 1, 0, 1})) << "the name tints nothing";
    // Only the opening tag at the start of the message is taken out, and it colours the whole
    // label; the closing tag stays in the text.
    EXPECT_EQ(rows[1]->messageText->GetText(), "The door</color> closes.");
    EXPECT_EQ(rows[1]->messageText->GetColor(), (Color{0, 0, 1, 1})) << "the script's own tag";
}

TEST_F(PlayerTest, TheBacklogGivesALongMessageTheRoomOfItsLines) {
    Backlog& backlog = Runtime::Get<Backlog>();
    const std::string longer(60, 'x');
    for (const char* text : {"Short.", "", "Short again."}) {
        // The empty text marks the place of the long message: three words of 60 letters and two
        // spaces, 182 characters that have to wrap.
        backlog.Add({*text ? text : longer + " " + longer + " " + longer, "Mia", {}, {}});
    }
    BacklogUI& view = Runtime::Get<UIManager>().GetUI<BacklogUI>();
    view.Show();
    Step();
    std::vector<RectLayout*> rows;
    const Transform& layer = view.Owner().GetTransform();
    for (int index = 0; index < layer.ChildCount(); ++index) {
        Transform& child = layer.GetChild(index);
        if (child.Owner().GetComponent<BacklogMessageView>()) {
            // The cast is to a reference, so a row whose transform is no RectLayout throws instead
            // of giving null.
            rows.push_back(&dynamic_cast<RectLayout&>(child));
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    const Ref<Engine::Text> wrapped =
        rows[1]->Owner().GetComponent<BacklogMessageView>()->messageText;
    EXPECT_GE(wrapped->Layout().Size().y, wrapped->PreferredHeight())
        << "the label holds its lines";
    // Positions fall from row to row, so both gaps are positive. Rows of one fixed height would
    // make them equal and the difference below 0.
    const float shortGap = rows[0]->AnchoredPosition().y - rows[1]->AnchoredPosition().y;
    const float longGap = rows[1]->AnchoredPosition().y - rows[2]->AnchoredPosition().y;
    EXPECT_GT(longGap - shortGap, wrapped->PreferredHeight() / 2) << "the next row moves down";
}

TEST_F(PlayerTest, AutoPlayGoesOnAfterItsDelay) {
    std::vector<bool> told;
    Player().onAutoPlayChanged.Add([&](bool on) { told.push_back(on); });
    Player().SetAutoPlay(true);
    Play("two");
    Advance(1.4);
    EXPECT_EQ(Printer().messageLabel->GetText(), "One.");
    // At 1.4 seconds the first line still stands and at 2.9 the second has replaced it, with no
    // tap in between.
    Advance(1.5);
    EXPECT_EQ(Printer().messageLabel->GetText(), "Two, Ann.");
    Advance(3);
    EXPECT_EQ(Text("Done"), "yes");
    // One call for the switch to on; the end of the script does not turn it off.
    EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(PlayerTest, TheSpeakerMovesItsMouthWhileItsLineShows) {
    ActorManager::RegisterImplementation("Talker", &Talker::Create);
    // Both the registration and this setting must come before the script runs, because @char is
    // what creates the actor.
    Runtime::GetConfiguration<CharactersConfiguration>().implementation = "Talker";
    AddScript("talk", "@char Mia\nMia: Hello there.\nNobody speaks.");
    Play("talk");
    EXPECT_EQ(Talker::heard, "+");
    Advance(1);
    EXPECT_EQ(Talker::heard, "+-");
    Tap();
    Advance(1);
    EXPECT_EQ(Talker::heard, "+-") << "narration moves no mouth";
}

TEST_F(PlayerTest, AResetTellsItsListenersAndBringsBackTheFirstState) {
    std::string heard;
    StateManager& state = Runtime::Get<StateManager>();
    state.onResetStarted.Add([&] { heard += "started " + Text("Name") + ";"; });
    state.onResetFinished.Add([&] { heard += "finished " + Text("Name") + ";"; });
    Play("two");
    StartTask(state.ResetState());
    Step();
    // The first listener still sees the old value and the second finds it gone, which places the
    // clearing of the variables between the two events.
    EXPECT_EQ(heard, "started Ann;finished unset;");
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_TRUE(Runtime::Get<Backlog>().Messages().empty());
    EXPECT_FALSE(Printer().IsVisible());

    // A new game is the same reset between the game-load events.
    heard.clear();
    state.onGameLoadStarted.Add([&] { heard += "loading " + Text("Name") + ";"; });
    state.onGameLoadFinished.Add([&] { heard += "loaded " + Text("Name") + ";"; });
    Variables().Set("Name", std::string("Ben"));
    Play("two");
    StartTask(state.LoadNewGame());
    Step();
    // The two reset listeners are still attached, so the missing "started" and "finished" also
    // show that a new game does not raise the reset events.
    EXPECT_EQ(heard, "loading Ben;loaded unset;");
    EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(PlayerTest, WaitsEndEarlyWhenTheScriptStops) {
    AddScript("wait", "@wait 2\n@set After Value:1");
    Play("wait");
    Advance(1.9);
    EXPECT_EQ(Text("After"), "unset");
    Advance(0.2);
    EXPECT_EQ(Text("After"), "1");
    // A value that the script would overwrite with 1, so a command that still ran after the stop
    // would show. The 3 seconds below outlast the wait of 2.
    Variables().Set("After", std::string("no"));
    Play("wait");
    Player().Stop();
    Advance(3);
    EXPECT_EQ(Text("After"), "no");
    EXPECT_FALSE(Player().IsPlaying());
}

}  // namespace
