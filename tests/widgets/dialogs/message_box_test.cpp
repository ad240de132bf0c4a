// The message box through the script driver, on dialogs_host: its layout,
// its answers, the suppression slot, the title bar and nested boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/unicode.h"
#include "platform/text.h"
#include "tests/support/golden_image.h"
#include "tests/support/program_run.h"
#include "tests/support/window_tree.h"

namespace {

// The host's texts (dialogs_host.cpp).
const std::u16string kNoteText =
    u"All Hanzi in the Learning List have been successfully answered in this multiple choice exercise.";
const std::u16string kAskText =
    u"Are you sure you would like to reset the learning list and set all word scores to zero?";
const std::u16string kTickNoteText = u"Well done!";
const std::u16string kTickAskText =
    u"The selected hanzi is already on the Learning List. Would you like to add a copy of the hanzi?";
const std::u16string kInnerText = u"Open another exercise?";

// The host's pop-up, which every box but the inner one is centred on.
constexpr int kPageLeft = 0, kPageTop = 26, kPageWidth = 240, kPageHeight = 268;

ProgramRun runHost(const std::string& script, const std::string& arguments = "") {
    return runScriptOn(PENV_DIALOGS_HOST, script, arguments);
}

// The height of a text word-wrapped to 120 pixels in bold Tahoma 11, as the
// message box measures it.
int wrappedTextHeight(const std::u16string& text) {
    text::FontDescription description;
    description.face = "Tahoma";
    description.height = 11;
    description.weight = 700;
    text::Font* font = text::createFont(description);
    int height = int(text::wrapText(font, text, 120).size()) * text::fontMetrics(font).height;
    text::deleteFont(font);
    return height;
}

int roundUpEven(int n) { return n + (n & 1); }

// Where a box of this text must lie on the screen.
struct BoxPlace {
    int textHeight = 0;
    int x = 0, y = 0, height = 0;
    int buttonY = 0;    // screen row of the buttons' top
    int checkBoxY = 0;  // screen row of the check box's top
    int closeX = 0, closeY = 0;  // centre of the close button
    int tickX = 0, tickY = 0;    // centre of the check box's square
};

BoxPlace placeOf(const std::u16string& text, bool withCheckBox) {
    BoxPlace p;
    p.textHeight = wrappedTextHeight(text);
    int extra = withCheckBox ? 24 : 0;
    int height = p.textHeight + 62 + extra;
    int buttonTop = roundUpEven(height) - 31;
    height += extra;
    p.height = height;
    p.x = kPageLeft + (kPageWidth - 210) / 2;
    int dy = kPageHeight - height;
    p.y = kPageTop + (dy >= 0 ? dy / 2 : -((-dy + 1) / 2));
    p.buttonY = p.y + buttonTop;
    p.checkBoxY = p.y + roundUpEven(p.textHeight + 34);
    p.closeX = p.x + 210 - 25 + 9;
    p.closeY = p.y + 11;
    p.tickX = p.x + 70 + 8;
    p.tickY = p.checkBoxY + 8;
    return p;
}

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::string messageLine(const std::u16string& text) { return "messagebox " + toUtf8(text); }

struct LayoutCase {
    const char* button;   // the host button that opens the box
    std::u16string text;
    bool yesNo;
    bool checkBox;
};

class MessageBoxLayout : public ::testing::TestWithParam<LayoutCase> {};

// Height t + 62 (t + 110 with the check box), centred on the parent, the
// buttons at the rounded-up even height before the second check box row
// minus 31, the check box at (70, t + 34 rounded up to even); the parent is
// disabled and the first button has the focus.
TEST_P(MessageBoxLayout, SizesAndPlacesItsParts) {
    const LayoutCase& c = GetParam();
    BoxPlace p = placeOf(c.text, c.checkBox);
    std::string dir = scratchDirectory();
    ProgramRun run = runHost(std::string("tapon \"") + c.button + "\"\ntree " + dir + "tree.json\ntapon " +
                             (c.yesNo ? "Yes" : "OK") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json tree = readTree(dir + "tree.json");
    std::filesystem::remove_all(dir);

    std::vector<nlohmann::json> boxes = windowsOfClass(tree, "MyMessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    ScreenRect r = rectOf(boxes[0]);
    EXPECT_EQ(r.width, 210);
    EXPECT_EQ(r.height, p.textHeight + (c.checkBox ? 110 : 62));
    EXPECT_EQ(r.x, p.x);
    EXPECT_EQ(r.y, p.y);

    std::vector<nlohmann::json> buttons = windowsOfClass(boxes[0]["children"], "ButtonClassWndClass");
    ASSERT_EQ(buttons.size(), c.yesNo ? 2u : 1u);
    std::vector<int> lefts;
    for (const nlohmann::json& b : buttons) {
        EXPECT_EQ(rectOf(b).y, p.buttonY);
        lefts.push_back(rectOf(b).x - p.x);
    }
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(lefts, (c.yesNo ? std::vector<int>{45, 115} : std::vector<int>{80}));

    std::vector<nlohmann::json> ticks = windowsOfClass(boxes[0]["children"], "CBCW");
    ASSERT_EQ(ticks.size(), c.checkBox ? 1u : 0u);
    if (c.checkBox) {
        EXPECT_EQ(rectOf(ticks[0]).x, p.x + 70);
        EXPECT_EQ(rectOf(ticks[0]).y, p.checkBoxY);
    }

    // The first button (Yes or OK, the leftmost) has the focus.
    int focusedLeft = -1;
    for (const nlohmann::json& b : buttons)
        if (b["focused"].get<bool>()) focusedLeft = rectOf(b).x - p.x;
    EXPECT_EQ(focusedLeft, lefts.front());

    std::vector<nlohmann::json> pages = windowsOfClass(tree, "DialogsTestPage");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(pages[0]["enabled"].get<bool>());

    std::vector<std::string> messages = eventLines(run.out, "messagebox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], messageLine(c.text));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxLayout,
                         ::testing::Values(LayoutCase{"Note", kNoteText, false, false},
                                           LayoutCase{"Ask", kAskText, true, false},
                                           LayoutCase{"Tick note", kTickNoteText, false, true},
                                           LayoutCase{"Tick ask", kTickAskText, true, true}));

struct AnswerCase {
    const char* name;
    std::string script;  // after the box is open
    std::string answer;  // the host's answer line
};

// Builds the answer cases with the coordinates of each box.
std::vector<AnswerCase> answerCases() {
    BoxPlace ask = placeOf(kAskText, false);
    BoxPlace tickNote = placeOf(kTickNoteText, true);
    BoxPlace tickAsk = placeOf(kTickAskText, true);
    std::string tapClose = [](const BoxPlace& p) { return "tap " + point(p.closeX, p.closeY) + "\n"; }(ask);
    return {
        {"Yes", "tapon Ask\ntapon Yes\n", "answer ask 2"},
        {"No", "tapon Ask\ntapon No\n", "answer ask 1"},
        {"CloseButton", "tapon Ask\n" + tapClose, "answer ask 0"},
        {"EnterOnTheFocusedButton", "tapon Note\nkey Enter\n", "answer note 2"},
        {"TickedOk", "tapon \"Tick note\"\ntap " + point(tickNote.tickX, tickNote.tickY) + "\ntapon OK\n",
         "answer ticknote 12"},
        {"TickedClose",
         "tapon \"Tick note\"\ntap " + point(tickNote.tickX, tickNote.tickY) + "\ntap " +
             point(tickNote.closeX, tickNote.closeY) + "\n",
         "answer ticknote 10"},
        {"TickedTwiceIsClear",
         "tapon \"Tick note\"\ntap " + point(tickNote.tickX, tickNote.tickY) + "\nwait 600\ntap " +
             point(tickNote.tickX, tickNote.tickY) + "\ntapon OK\n",
         "answer ticknote 2"},
        {"TickedNo", "tapon \"Tick ask\"\ntap " + point(tickAsk.tickX, tickAsk.tickY) + "\ntapon No\n",
         "answer tickask 11"},
        // Lifting the stylus on the close button closes the box wherever the press began.
        {"LiftedOnTheCloseButton",
         "tapon Ask\ndown " + point(ask.x + 100, ask.y + 40) + "\nmove " + point(ask.closeX, ask.closeY) +
             "\nup " + point(ask.closeX, ask.closeY) + "\n",
         "answer ask 0"},
    };
}

TEST(MessageBox, AnswersAsTapped) {
    for (const AnswerCase& c : answerCases()) {
        SCOPED_TRACE(c.name);
        ProgramRun run = runHost(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(eventLines(run.out, "answer"), std::vector<std::string>{c.answer});
    }
}

// Opening plays sound 0 and reports the text before anything else happens;
// the button's own sounds follow and the answer comes last.
TEST(MessageBox, PlaysItsSoundAndReportsItsText) {
    ProgramRun run = runHost("tapon Ask\ntapon Yes\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = outputLines(run.out);
    std::vector<std::string> expected{"sound 2", "sound 6", "sound 0", messageLine(kAskText),
                                      "sound 2", "sound 6", "answer ask 2"};
    EXPECT_EQ(lines, expected);
}

// A ticked box with a slot stores 1 there; from then on the question is not
// asked again: 2 at once, without a sound or a box.
TEST(MessageBox, TickedSlotSuppressesTheQuestion) {
    std::string dir = scratchDirectory();
    for (const char* file : {"ag.dll", "picmain.dll"})
        std::filesystem::copy_file(std::string(PENV_APP_DIR) + "/" + file, dir + file);
    BoxPlace tickAsk = placeOf(kTickAskText, true);
    ProgramRun run = runHost("tapon \"Tick ask\"\ntap " + point(tickAsk.tickX, tickAsk.tickY) +
                                 "\ntapon Yes\necho second\ntapon \"Tick ask\"\n",
                             "--dir " + dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = outputLines(run.out);
    auto second = std::find(lines.begin(), lines.end(), "second");
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(std::vector<std::string>(second + 1, lines.end()),
              (std::vector<std::string>{"sound 2", "sound 6", "answer tickask 2"}));
    EXPECT_EQ(eventLines(run.out, "answer"), (std::vector<std::string>{"answer tickask 12", "answer tickask 2"}));

    std::ifstream settings(dir + "penv.opt", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(bytes.size(), 276u);
    EXPECT_EQ(bytes[31 * 4], 1);
    EXPECT_EQ(bytes[31 * 4 + 1] | bytes[31 * 4 + 2] | bytes[31 * 4 + 3], 0);
}

// The title reads normal grey, pressed blue and hot dark blue as the stylus
// goes down on the bar, moves within it and leaves it.
TEST(MessageBox, TitleFollowsTheStylus) {
    BoxPlace ask = placeOf(kAskText, false);
    std::string dir = scratchDirectory();
    std::string script = "tapon Ask\ntree " + dir + "normal.json\n" + "down " + point(ask.x + 100, ask.y + 10) +
                         "\ntree " + dir + "pressed.json\n" + "move " + point(ask.x + 120, ask.y + 12) + "\ntree " +
                         dir + "moved.json\n" + "move " + point(ask.x + 100, ask.y + 40) + "\ntree " + dir +
                         "body.json\n" + "move " + point(ask.x + 100, ask.y + 8) + "\ntree " + dir + "hot.json\n" +
                         "up " + point(ask.x + 100, ask.y + 8) + "\ntapon No\n";
    ProgramRun run = runHost(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto titleColour = [&](const std::string& file) {
        nlohmann::json tree = readTree(dir + file);
        for (const nlohmann::json& box : windowsOfClass(tree, "MyMessageBox"))
            for (const nlohmann::json& t : box["texts"])
                if (t["text"] == "Penvesta Chinese") return t["color"].get<std::string>();
        return std::string("missing");
    };
    EXPECT_EQ(titleColour("normal.json"), "0x808080");
    EXPECT_EQ(titleColour("pressed.json"), "0x0000FF");
    EXPECT_EQ(titleColour("moved.json"), "0x0000C0");
    EXPECT_EQ(titleColour("body.json"), "0x808080");
    EXPECT_EQ(titleColour("hot.json"), "0x0000C0");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(eventLines(run.out, "answer"), std::vector<std::string>{"answer ask 1"});
}

// A box opened from the main window's menu while the pop-up's notice waits
// answers first; the notice still gives its own answer, also when it was
// answered while the inner box waited.
TEST(MessageBox, NestedBoxesKeepTheirOwnAnswers) {
    std::string dir = scratchDirectory();
    ProgramRun inner = runHost("tapon Note\nmenu Exercises \"Do All Exercises\"\ntree " + dir +
                               "both.json\ntapon Yes\ntree " + dir + "outer.json\ntapon OK\ntree " + dir +
                               "none.json\n");
    ASSERT_EQ(inner.exitCode, 0) << inner.err;
    EXPECT_EQ(eventLines(inner.out, "answer"), (std::vector<std::string>{"answer inner 2", "answer note 2"}));
    EXPECT_EQ(eventLines(inner.out, "messagebox"),
              (std::vector<std::string>{messageLine(kNoteText), messageLine(kInnerText)}));
    EXPECT_EQ(windowsOfClass(readTree(dir + "both.json"), "MyMessageBox").size(), 2u);
    nlohmann::json outer = readTree(dir + "outer.json");
    ASSERT_EQ(windowsOfClass(outer, "MyMessageBox").size(), 1u);
    // The main window is free again while the notice still holds its pop-up.
    EXPECT_TRUE(windowsOfClass(outer, "DialogsTestHost")[0]["enabled"].get<bool>());
    EXPECT_FALSE(windowsOfClass(outer, "DialogsTestPage")[0]["enabled"].get<bool>());
    nlohmann::json none = readTree(dir + "none.json");
    EXPECT_TRUE(windowsOfClass(none, "MyMessageBox").empty());
    EXPECT_TRUE(windowsOfClass(none, "DialogsTestPage")[0]["enabled"].get<bool>());

    ProgramRun outerFirst = runHost("tapon Note\nmenu Exercises \"Do All Exercises\"\ntapon OK\ntree " + dir +
                                    "answered.json\ntapon No\n");
    ASSERT_EQ(outerFirst.exitCode, 0) << outerFirst.err;
    EXPECT_EQ(eventLines(outerFirst.out, "answer"), (std::vector<std::string>{"answer inner 1", "answer note 2"}));
    // The answered notice has left the screen although its call still waits.
    std::vector<nlohmann::json> boxes = windowsOfClass(readTree(dir + "answered.json"), "MyMessageBox");
    int visible = 0;
    for (const nlohmann::json& b : boxes) visible += b["visible"].get<bool>() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    std::filesystem::remove_all(dir);
}

// The pop-up closing under its waiting notice ends the notice with 0 and
// leaves nothing behind; the next box works as usual.
TEST(MessageBox, ParentDestroyedWhileWaiting) {
    std::string dir = scratchDirectory();
    ProgramRun run = runHost("tapon Note\nmenu Exercises \"Stroke Practice\"\ntree " + dir +
                             "after.json\nmenu Exercises \"Do All Exercises\"\ntapon Yes\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(eventLines(run.out, "answer"), (std::vector<std::string>{"answer note 0", "answer inner 2"}));
    nlohmann::json after = readTree(dir + "after.json");
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(windowsOfClass(after, "MyMessageBox").empty());
    EXPECT_TRUE(windowsOfClass(after, "DialogsTestHost")[0]["enabled"].get<bool>());
}

// The program ending while a box waits ends the wait with 0 and the program
// leaves with its exit code.
TEST(MessageBox, QuitWhileWaiting) {
    ProgramRun run = runHost("tapon Note\nmenu Options \"Reset Database\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(eventLines(run.out, "answer"), std::vector<std::string>{"answer note 0"});
}

// The page with the hanzi display and the edit box: typed text with the
// caret, then text long enough to scroll sideways.
TEST(EditBoxAndHanziDisplay, GoldenScreens) {
    std::string dir = scratchDirectory();
    ProgramRun run = runHost("tap 60 116\ntype \"to study\"\nshot " + dir + "typed.png\n" +
                             "type \" and to learn, person, big\"\nshot " + dir + "scrolled.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(eventLines(run.out, "edit").back(), "edit 34 to study and to learn, person, big");
    expectShotMatchesGolden(dir + "typed.png", "edit_box_typed");
    expectShotMatchesGolden(dir + "scrolled.png", "edit_box_scrolled");
    std::filesystem::remove_all(dir);
}

TEST(MessageBox, GoldenScreens) {
    BoxPlace ask = placeOf(kAskText, false);
    BoxPlace tickAsk = placeOf(kTickAskText, true);
    std::string dir = scratchDirectory();
    std::string script =
        "tapon Note\nshot " + dir + "note.png\ntapon OK\n" +
        "tapon Ask\ndown " + point(ask.closeX, ask.closeY) + "\nshot " + dir + "ask_close_pressed.png\n" +
        "move " + point(ask.x + 100, ask.y + 10) + "\nshot " + dir + "ask_title_hot.png\nup " +
        point(ask.x + 100, ask.y + 10) + "\ntapon Yes\n" +
        "tapon \"Tick ask\"\ntap " + point(tickAsk.tickX, tickAsk.tickY) + "\nshot " + dir + "tick_ask.png\ntapon No\n" +
        "tapon Note\nmenu Exercises \"Do All Exercises\"\nshot " + dir + "nested.png\ntapon Yes\ntapon OK\n";
    ProgramRun run = runHost(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectShotMatchesGolden(dir + "note.png", "message_box_ok");
    expectShotMatchesGolden(dir + "ask_close_pressed.png", "message_box_close_pressed");
    expectShotMatchesGolden(dir + "ask_title_hot.png", "message_box_title_hot");
    expectShotMatchesGolden(dir + "tick_ask.png", "message_box_ticked");
    expectShotMatchesGolden(dir + "nested.png", "message_box_nested");
    std::filesystem::remove_all(dir);
}

}  // namespace
