// Dialogs: answers from the input script, and the modal rules over real
// devices (inputs held at the opening ignored, answers on release, the
// devices read afresh when the dialog closes).
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/dialog_logic.h"
#include "engine/dialogs.h"
#include "engine/platform/sdl_dialogs.h"
#include "engine/runner.h"
#include "support/harness.h"
#include "support/temp_data_home.h"

namespace {

using eng::DeviceState;
using eng::ModalDialog;

// Letters are passed as upper-case characters, such as 'Y', which serve directly as key codes and
// index the table of held keys.
DeviceState keys(std::initializer_list<int> held) {
    DeviceState d;
    for (const int k : held) d.keys[static_cast<size_t>(k)] = true;
    return d;
}

// Gamepad face buttons held on a connected controller.
DeviceState pad(std::initializer_list<int> faces) {
    // With an empty list this is a connected controller with nothing held, which the tests use as
    // the reading that releases a face button.
    DeviceState d;
    d.controllers = 1;
    for (const int f : faces) d.pad_face[static_cast<size_t>(f)] = true;
    return d;
}

// The keyboard with the virtual pad, as the devices deliver it.
DeviceState mirrored(DeviceState d) {
    eng::mirror_keyboard_to_pad(d);
    return d;
}

// Text and held keys are separate parts of a reading: a test may deliver characters with no key
// down, or a key together with the character it types.
DeviceState typed(const std::string& text, std::initializer_list<int> held = {}) {
    DeviceState d = keys(held);
    d.text = text;
    return d;
}

DeviceState pointer(double x, double y, bool left) {
    DeviceState d;
    d.mouse_in = true;
    d.mouse_x = x;
    d.mouse_y = y;
    d.mouse_left = left;
    return d;
}

// A point on the button or row that shows `label`.
std::pair<double, double> spot(const ModalDialog& d, const std::string& label) {
    // The small offset moves the point from the corner of the text to its inside, so that it falls
    // on the button or row and not on its edge.
    for (const auto& c : d.overlay())
        if (c.op == eng::DrawOp::Text && c.text == label) return {c.x + 2, c.y + 6};
    // ADD_FAILURE marks the test as failed but lets it go on, so a point still has to be returned.
    ADD_FAILURE() << "no " << label << " on the dialog";
    return {-1, -1};
}

bool shows(const ModalDialog& d, const std::string& text) {
    for (const auto& c : d.overlay())
        if (c.op == eng::DrawOp::Text && c.text == text) return true;
    return false;
}

// Feeds readings until the dialog is answered; the index of the reading that
// answered it, or -1.
int run(ModalDialog& d, const DeviceState& at_open, const std::vector<DeviceState>& readings) {
    // The opening reading is passed apart from the list, so index 0 is the first reading after the
    // dialog opened. Feeding stops at the answer, and readings after it are not used.
    d.open(at_open);
    for (size_t i = 0; i < readings.size(); ++i)
        if (d.feed(readings[i])) return static_cast<int>(i);
    return -1;
}

TEST(Dialogs, HeadlessQuestionsTakeTheScriptsAnswersAndComeAgainWhileTheButtonIsHeld) {
    test::Harness h;
    // The queue serves questions and prompts alike, in order. The prompt follows a yes at once, so
    // the text has to stand right behind that Yes.
    std::deque<eng::DialogAnswer> queue = {{eng::DialogAnswer::No, ""},
                                           {eng::DialogAnswer::Yes, ""},
                                           {eng::DialogAnswer::Text, "slot one"}};
    eng::ScriptedDialogs dialogs(queue);
    h.world.set_dialogs(&dialogs);
    h.type("TESTSAVETILE").on_main([&h](eng::Self& self) {
        // Tests whether the button is down, not whether it was just pressed, so the question
        // returns in each frame of the hold.
        if (!self.input().pad_face_down(1)) return;
        const bool yes = self.ask_yes_no("SAVE GAME?");
        h.note(yes ? "yes" : "no");
        if (yes) h.note("name " + self.prompt_text("*.sav", "0").value_or("(cancelled)"));
    });
    h.place(h.room(), 1, 0, 0);
    h.start();
    // Four held frames ask four questions. The first takes No, the second takes Yes and then the
    // text for its prompt, and the last two find the queue empty.
    for (const bool held : {true, true, true, true, false, false}) {
        h.devices = DeviceState{};
        h.devices.pad_face[1] = held;
        h.step();
    }
    // No answer left: no.
    EXPECT_EQ(h.log, (std::vector<std::string>{"no", "yes", "name slot one", "no", "no"}));
    EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"SAVE GAME?", "SAVE GAME?", "*.sav",
                                                         "SAVE GAME?", "SAVE GAME?"}));
}

TEST(Dialogs, TheInputScriptQueuesTheAnswersOfAHeadlessRun) {
    eng::GameSetup g;
    g.assets = OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets";
    // Static, because the world is given their addresses and the define function captures nothing.
    // They reach the test through the dump that the run writes at its end.
    static double asked = 0, yeses = 0;
    g.define = [](eng::World& w) {
        w.globals().add({"asked", &asked, 0, false});
        w.globals().add({"yeses", &yeses, 0, false});
        w.types().declare(1, "TESTSAVETILE");
        w.types().define(1).on_main([](eng::Self& self) {
            if (!self.input().pad_face_down(1)) return;
            asked += 1;
            if (self.ask_yes_no("SAVE GAME?")) yeses += 1;
        });
        eng::RoomDef r;
        r.name = "TESTROOM";
        r.placed.push_back({1, 0, 0, {}});
        w.rooms().add(r);
    };
    const std::string script = testing::TempDir() + "/answers.input";
    // Face 1 is held in frames 0 to 3 of six, which asks four times. Frame 0 queues no and yes,
    // used in frames 0 and 1; frame 2 queues one more yes and uses it at once; frame 3 has none
    // left and counts as no. That makes 4 asked and 2 yeses.
    std::ofstream(script) << "0-3 pad:1\n0 answer:no answer:yes\n2 answer:yes\n";
    std::ostringstream out, err;
    ASSERT_EQ(eng::run_program({"--headless", "--room", "TESTROOM", "--frames", "6", "--input",
                                script, "--dump", "-"},
                               g, out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("\"asked\": 4.0"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"yeses\": 2.0"), std::string::npos) << out.str();
}

// A headless run tells the engine's notices on standard error: a save
// refused for its name, a load refused for its file.
TEST(Dialogs, AHeadlessRunTellsTheEnginesNoticesOnStandardError) {
    const test::TempDataHome home;
    std::filesystem::create_directories(home.saves());
    // The content is plain text, so the load gets as far as parsing the file and is refused there.
    std::ofstream(home.saves() + "/bad.sav") << "SAVE GAME?";
    eng::GameSetup g;
    g.assets = OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets";
    g.define = [](eng::World& w) {
        w.types().declare(1, "TESTSAVETILE");
        w.types().define(1).on_main([](eng::Self& self) {
            // Acts in one frame of the three, so each notice is told once.
            if (self.world().frame() != 1) return;
            // The name has neither a letter nor a digit, which is the reason given in the first
            // notice.
            self.save_game("..");
            self.load_game("bad.sav");
        });
        eng::RoomDef r;
        r.name = "TESTROOM";
        r.placed.push_back({1, 0, 0, {}});
        w.rooms().add(r);
    };
    std::ostringstream out, err;
    ASSERT_EQ(eng::run_program({"--headless", "--room", "TESTROOM", "--frames", "3"}, g, out, err),
              0);
    const std::string said = err.str();
    // A search backwards from position 0 can match only at the very start, so this checks a
    // prefix. It ends at the opening bracket because the parser's own wording follows.
    EXPECT_EQ(said.rfind("oskara: A save needs a name with letters or digits.\n"
                         "oskara: The save bad.sav cannot be loaded: the save is not valid JSON (",
                         0),
              0u)
        << said;
}

TEST(Dialogs, AQuestionIgnoresWhatWasHeldAtItsOpeningAndAnswersOnRelease) {
    const DeviceState none;
    const struct {
        const char* what;
        DeviceState at_open;
        std::vector<DeviceState> readings;
        // Index of the reading that completes the answer, counted from 0, or -1 when the dialog
        // must still be open at the end.
        int answered_at;
        bool yes;
    } cases[] = {
        {"Enter held at the opening counts only when pressed anew",
         keys({eng::key::Enter}),
         {keys({eng::key::Enter}), none, keys({eng::key::Enter}), none},
         3,
         true},
        {"face 1 stays held and is ignored; face 2 answers no",
         pad({1}),
         {pad({1}), pad({1, 2}), pad({1})},
         2,
         false},
        {"Y, on its release", none, {keys({'Y'}), none}, 1, true},
        {"a press alone answers nothing", none, {keys({'Y'}), keys({'Y'})}, -1, false},
        {"N", none, {keys({'N'}), none}, 1, false},
        {"Escape", none, {keys({eng::key::Escape}), none}, 1, false},
        {"the arrow moves to NO, Enter takes it",
         none,
         {keys({eng::key::Right}), none, keys({eng::key::Enter}), none},
         3,
         false},
        {"Z is face 1 of the virtual pad", none, {mirrored(keys({'Z'})), none}, 1, true},
        {"the d-pad moves too, face 2 answers no",
         pad({}),
         {[] {
              // The helper takes face buttons only, so a direction is set by hand on a connected
              // controller with no face held.
              DeviceState d = pad({});
              d.pad_dir[1] = true;  // right
              return d;
          }(),
          pad({2}), pad({})},
         2,
         false},
    };
    // Take the first case: Enter is still down at index 0 and ignored, up at 1, pressed anew at 2
    // and released at 3, which answers. In the second, face 1 stays down throughout, and the
    // release of face 2 at index 2 answers without waiting for it.
    for (const auto& c : cases) {
        ModalDialog d = ModalDialog::yes_no("SAVE GAME?");
        EXPECT_EQ(run(d, c.at_open, c.readings), c.answered_at) << c.what;
        // An open dialog has no result to compare, so yes() is read after an answer only.
        if (c.answered_at >= 0) {
            EXPECT_EQ(d.yes(), c.yes) << c.what;
        }
    }
}

TEST(Dialogs, TheMouseAnswersWhenPressedAndReleasedOnTheSameButton) {
    ModalDialog d = ModalDialog::yes_no("EXIT CURRENT GAME?");
    EXPECT_TRUE(shows(d, "EXIT CURRENT GAME?"));
    const auto [yx, yy] = spot(d, "YES");
    const auto [nx, ny] = spot(d, "NO");
    // Index 0 merely ends the hold from the opening. The press on YES at 1 is let go at 10, 10,
    // off the button, and answers nothing; the press and release on NO at 3 and 4 do.
    EXPECT_EQ(run(d, pointer(yx, yy, true),  // held on YES at the opening: ignored
                  {pointer(yx, yy, false), pointer(yx, yy, true), pointer(10, 10, false),
                   pointer(nx, ny, true), pointer(nx, ny, false)}),
              4);
    EXPECT_FALSE(d.yes());
}

TEST(Dialogs, APromptTypesReplacesItsPresetAndIgnoresKeysThatType) {
    const struct {
        const char* what;
        std::vector<DeviceState> readings;
        int answered_at;
        // nullopt is the result of a cancelled prompt. In the row with -1 it is a filler, since
        // the answer is not compared there.
        std::optional<std::string> answer;
    } cases[] = {
        {"Enter keeps the preset", {keys({eng::key::Enter}), {}}, 1, "0"},
        {"typing replaces the preset, Backspace erases, Y and N only type",
         {typed("ab"),
          typed("y", {'Y'}),
          {},
          typed("n", {'N'}),
          {},
          keys({eng::key::Backspace}),
          {},
          keys({eng::key::Enter}),
          {}},
         8,
         "aby"},
        {"Z types and is not the virtual pad's face 1",
         {mirrored(typed("z", {'Z'})), {}},
         -1,
         std::nullopt},
        {"Escape cancels", {typed("abc"), keys({eng::key::Escape}), {}}, 2, std::nullopt},
        {"a controller's face 1 confirms", {typed("q"), pad({1}), pad({})}, 2, "q"},
        {"a controller's face 2 cancels", {pad({2}), pad({})}, 1, std::nullopt},
        {"only printable characters, at most 64",
         {typed(std::string(100, 'k') + "\t\x01"), keys({eng::key::Enter}), {}},
         2,
         std::string(64, 'k')},
    };
    // In the long case "ab" replaces the preset "0", "y" and "n" make it "abyn", Backspace leaves
    // "aby", and Enter, pressed at index 7, confirms on its release at 8. The held Y and N would
    // answer a yes/no question but must act as plain typing here.
    for (const auto& c : cases) {
        ModalDialog d = ModalDialog::prompt("*.sav", "0");
        // Every case opens with text in the first reading. It must be dropped along with the held
        // keys, or the case that keeps the preset would not end with "0".
        EXPECT_EQ(run(d, typed("typed before it opened"), c.readings), c.answered_at) << c.what;
        if (c.answered_at >= 0) {
            EXPECT_EQ(d.answer(), c.answer) << c.what;
        }
    }
}

TEST(Dialogs, AFileChoiceMovesOverTheListAndOpensTheChosenFile) {
    const std::vector<std::string> files = {"a.sav", "b.sav", "c.sav"};
    const DeviceState down = keys({eng::key::Down}), up = keys({eng::key::Up}), none;
    {
        // Selection starts at row 0 and stops at the ends: three downs go to 1, 2 and again 2, and
        // the up returns to 1, which is b.sav. Enter is pressed at index 8 and taken on its
        // release at 9.
        ModalDialog d = ModalDialog::file_choice("*.sav", files);
        EXPECT_EQ(
            run(d, none,
                {down, none, down, none, down, none, up, none, keys({eng::key::Enter}), none}),
            9);
        EXPECT_EQ(d.answer(), "b.sav");
    }
    {
        // A first click chooses a row, a second click on it opens it.
        ModalDialog d = ModalDialog::file_choice("*.sav", files);
        // Opened by hand rather than through run(), because the selection has to be looked at
        // between the two clicks.
        d.open(none);
        const auto [x, y] = spot(d, "c.sav");
        EXPECT_FALSE(d.feed(pointer(x, y, true)));
        EXPECT_FALSE(d.feed(pointer(x, y, false)));
        EXPECT_EQ(d.selected(), 2);
        EXPECT_FALSE(d.feed(pointer(x, y, true)));
        EXPECT_TRUE(d.feed(pointer(x, y, false)));
        EXPECT_EQ(d.answer(), "c.sav");
    }
    {
        // With no row to open, Enter and its release at index 1 leave the dialog open; it ends
        // when face 2 is released at index 3, without a file.
        ModalDialog d = ModalDialog::file_choice("*.sav", {});
        EXPECT_TRUE(shows(d, "(no saved games)"));
        EXPECT_EQ(run(d, none, {keys({eng::key::Enter}), none, pad({2}), pad({})}), 3);
        EXPECT_EQ(d.answer(), std::nullopt);
    }
    {
        std::vector<std::string> many;
        for (int i = 0; i < 30; ++i) many.push_back("save" + std::to_string(i) + ".sav");
        ModalDialog d = ModalDialog::file_choice("*.sav", many);
        d.open(none);
        // Each press is followed by an empty reading, so that the next one counts as a new press.
        // Twenty of them move the selection from row 0 to row 20 of 30.
        for (int i = 0; i < 20; ++i) {
            d.feed(down);
            d.feed(none);
        }
        EXPECT_EQ(d.selected(), 20);
        EXPECT_TRUE(shows(d, "save20.sav"));  // the list scrolled along
        EXPECT_FALSE(shows(d, "save0.sav"));
    }
}

// The window's dialogs over a scripted window: readings from a list.
class ScriptedWindow {
   public:
    explicit ScriptedWindow(std::vector<DeviceState> readings) : readings_(std::move(readings)) {}
    // The returned function keeps a pointer to this object, so the window must outlive the
    // SdlDialogs built from it.
    eng::SdlDialogs::Show show() {
        return [this](const std::vector<eng::DrawCommand>& overlay, DeviceState& d) {
            drawn = !overlay.empty();
            // Running out of readings plays the part of the user closing the window. next_ does
            // not advance here, so shown() counts delivered readings only.
            if (next_ >= readings_.size()) return false;  // the window closes
            d = readings_[next_++];
            return true;
        };
    }
    size_t shown() const { return next_; }
    bool drawn = false;

   private:
    std::vector<DeviceState> readings_;
    size_t next_ = 0;
};

TEST(Dialogs, AfterADialogTheDevicesAreReadAfresh) {
    const DeviceState enter = keys({eng::key::Enter}), none;
    // The readings are Enter still down from the press that opened the dialog, Enter up, Y down
    // and Y up. The last one answers yes, so the dialog uses up all four.
    ScriptedWindow window({enter, none, keys({'Y'}), none});
    eng::SdlDialogs dialogs(window.show());
    test::Harness h;
    h.world.set_dialogs(&dialogs);
    h.type("TESTEXIT")
        .on_key_pressed(eng::key::Enter,
                        [&h](eng::Self& self) {
                            h.note(self.ask_yes_no("EXIT?") ? "yes" : "no");
                            // h.devices still has Enter held at this point; the handler sees it up
                            // because the dialog's last reading has replaced the state of the
                            // devices within the same frame.
                            if (!self.key_down(eng::key::Enter)) h.note("Enter is up now");
                        })
        .on_key_released(eng::key::Enter, [&h](eng::Self&) { h.note("released"); });
    h.place(h.room(), 1, 0, 0);
    h.start();
    h.devices = enter;
    h.step();
    h.devices = none;
    h.step();  // Enter went up during the dialog: no release is seen now
    EXPECT_TRUE(window.drawn);
    EXPECT_EQ(window.shown(), 4u);
    // Without the fresh reading the second step would compare Enter down with Enter up and add
    // "released".
    EXPECT_EQ(h.log, (std::vector<std::string>{"yes", "Enter is up now"}));

    // Closing the window answers no, and every later dialog at once.
    EXPECT_FALSE(dialogs.ask_yes_no("AGAIN?"));
    EXPECT_TRUE(dialogs.window_closed());
    EXPECT_EQ(dialogs.prompt_text("*.sav", "0"), std::nullopt);
    EXPECT_EQ(window.shown(), 4u);
}

}  // namespace
