// The Review window in the real program, driven through penvesta-script on
// the build's own character database and radical table: paging through the
// Learning List, what the detail panel shows, the stroke numbers, the
// animation and what stops it, and the settings written when it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/settings.h"
#include "hanzi/view_transforms.h"
#include "platform/png_image.h"
#include "platform/program_files.h"
#include "platform/unicode.h"
#include "tests/support/database_strokes.h"
#include "tests/support/program_directory.h"
#include "tests/support/window_tree.h"

namespace {

using nlohmann::json;

// Compared as text with the colour the window tree gives for a caption, so the digits and their
// letter case must match exactly.
constexpr const char* kReadyCaption = "0x000080";   // ready or idle
constexpr const char* kHeldCaption = "0x0000C0";    // pressed or held
constexpr const char* kDisabledCaption = "0xE1E1E1";
// The review view on the screen: the pop-up lies on the main window at (0, 26).
constexpr int kViewLeft = 8, kViewTop = 26 + 8;

// Matches a whole text, never a part of one: "2" is not found in "ren2" or "21".
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A word-wrapped text shows as its lines: joined with blanks, in drawing order.
bool containsWrapped(const std::vector<std::string>& texts, const std::string& text) {
    // The lines "man, person," and "people" become "man, person, people ". The blank added to the
    // searched text makes the match end where a word ends; its start may still lie inside a longer
    // word.
    std::string all;
    for (const std::string& t : texts) all += t + " ";
    return all.find(text + " ") != std::string::npos;
}

// The id of a hanzi in the build's character database.
std::int32_t idOf(const char* hanziUtf8) {
    // Filled by the first call only. Later calls search this list and leave the database and the
    // program directory alone.
    static std::vector<std::u16string> hanzi;
    if (hanzi.empty()) {
        // The program directory is global to the test process, so it is put back once the records
        // are read. The database is closed on both sides of the switch, so that no reading goes on
        // from the directory left behind.
        std::string saved = programDirectory();
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        // Ids start at 1, so slot 0 stays empty and a position in the list is the id itself.
        hanzi.resize(1001);
        for (std::int32_t id = 1; id <= 1000; ++id) hanzi[std::size_t(id)] = std::u16string(1, char16_t(chars::readCharacter(id)->character));
        chars::closeDatabase();
        setProgramDirectory(saved);
    }
    auto it = std::find(hanzi.begin(), hanzi.end(), fromUtf8(hanziUtf8));
    // An unknown hanzi gives 0, which is no character's id.
    return it == hanzi.end() ? 0 : std::int32_t(it - hanzi.begin());
}

// Runs the real program in a directory of its own. A test calls start() once, then sends script
// commands through exec(); the other helpers ask the running program for a window tree or a
// screenshot, written into that directory, and read the file back. They all need run_, so start()
// has to come first.
class ReviewWindowTest : public ::testing::Test {
protected:
    // The build's program files with this Learning List; settings slot 27
    // (the first state of "Stroke Nums") when given.
    void start(const std::vector<const char*>& learningList, int strokeNumbers = settings::kNeverSet) {
        // All files are put in place before the program starts at the end of this method.
        copyAppFiles(dir_, {"chars.dat", "rref.dat"});
        std::vector<std::int32_t> ids;
        for (const char* hanzi : learningList) ids.push_back(idOf(hanzi));
        dir_.writeLearningList(ids);
        // Without a given value no settings file is written here, and the program falls back on
        // its own default for slot 27.
        if (strokeNumbers != settings::kNeverSet) {
            // The other slots stay marked as never set, so the one value under test is the only
            // setting given.
            std::vector<std::int32_t> slots(settings::kSlotCount, settings::kNeverSet);
            slots[settings::kReviewStrokeNumbers] = strokeNumbers;
            writeWords(dir_.file("penv.opt"), slots);
        }
        run_ = dir_.start();
    }
    void TearDown() override {
        // Still null when a test ended before start() had launched the program.
        if (run_) {
            run_->send("quit\n");
            run_->finish();
        }
    }

    // Takes one command or several separated by line breaks, and returns the lines the program
    // answers with.
    std::vector<std::string> exec(const std::string& commands) {
        return run_->exec(commands);
    }
    // Each call takes a new snapshot, so two helpers called in a row may see different states.
    // Keep the result in a variable when several checks must concern the same moment.
    json tree() {
        exec("tree " + dir_.file("tree.json"));
        return dir_.tree("tree.json");
    }
    std::vector<json> windows(const std::string& className) { return visibleWindowsOfClass(tree(), className); }
    // A null JSON value when no such window is visible.
    json first(const std::string& className) {
        auto all = windows(className);
        return all.empty() ? json() : all[0];
    }
    bool isOpen() { return !windows("ReviewWindow").empty(); }
    std::vector<std::string> details() { return textsOf(first("ReviewMeaningDisplayWindow")); }
    std::vector<std::string> viewTexts() { return textsOf(first("ReviewKanjiDisplayWindow")); }
    // Gives the colour of the first visible button text equal to the wanted one. With no such
    // button the sentence returned equals no colour, so a failed comparison names the missing
    // button.
    std::string caption(const std::string& text) {
        for (const json& b : windows("ButtonClassWndClass"))
            for (const json& t : b["texts"])
                if (t["text"] == text) return t["color"];
        return "no button " + text;
    }
    // The review view's pixels on the screen.
    std::vector<std::uint32_t> viewPixels() {
        const std::string shot = dir_.file("view.png");
        exec("shot " + shot);
        std::vector<std::uint32_t> screen, out;
        int w = 0, h = 0;
        // An unreadable screenshot gives an empty list, in which every colour counts 0.
        if (!readPng(shot, screen, w, h)) return out;
        // Copies the view's 100 by 100 pixels row by row, from screen position (8, 34) on, so view
        // pixel (x, y) lands at y * 100 + x. The mask drops the top byte, leaving plain 0xRRGGBB
        // values to compare with.
        for (int y = kViewTop; y < kViewTop + 100; ++y)
            for (int x = kViewLeft; x < kViewLeft + 100; ++x) out.push_back(screen[std::size_t(y * w + x)] & 0xFFFFFF);
        return out;
    }
    static int count(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
        return int(std::count(pixels.begin(), pixels.end(), colour));
    }
    std::vector<std::int32_t> settingsFile() { return readWords(dir_.file("penv.opt")); }

    // Declared before run_ and therefore destroyed after it: the directory outlasts the object
    // that runs the program in it.
    ProgramDirectory dir_;
    std::unique_ptr<InteractiveRun> run_;
};

TEST_F(ReviewWindowTest, OneCharacterDisablesBothPagingButtonsAndShowsItsDetails) {
    start({"人"});
    exec("tapon \"Review List\"");
    ASSERT_TRUE(isOpen());
    json window = first("ReviewWindow");
    EXPECT_EQ(window["rect"], json::array({0, 26, 240, 268}));  // the main window's rectangle
    EXPECT_EQ(caption("Previous"), kDisabledCaption);
    EXPECT_EQ(caption("Next"), kDisabledCaption);
    EXPECT_EQ(caption("Animate"), kReadyCaption);
    auto shown = details();
    EXPECT_TRUE(containsWrapped(shown, "man, person, people"));
    // 人 has 2 strokes and is itself radical 9.
    for (const char* text : {"ren2", "2", "9", "亻", "Num. of Strokes:", "Radical Number:",
                             "Radical:", "Radical Meaning:", "Pronunciation:", "Strokes/Radical:"})
        EXPECT_TRUE(contains(shown, text)) << text;
    EXPECT_FALSE(contains(shown, "人")) << "the radical's variant form is shown, not its usual form";
    // Stroke numbers from the default of settings slot 27.
    EXPECT_TRUE(contains(viewTexts(), "1"));
    EXPECT_TRUE(contains(viewTexts(), "2"));
    EXPECT_TRUE(exec("tapon Next").empty());  // a disabled button does nothing, not even a sound
}

TEST_F(ReviewWindowTest, PreviousAndNextStopAtTheEnds) {
    // Three characters, so that the middle one has a neighbour on both sides and both buttons can
    // be seen enabled.
    start({"一", "人", "露"});
    exec("tapon \"Review List\"");
    EXPECT_EQ(caption("Previous"), kDisabledCaption);
    EXPECT_EQ(caption("Next"), kReadyCaption);
    EXPECT_TRUE(containsWrapped(details(), "one, 1, single, a(n)"));
    // Radical 1 has no variant form: its usual form is shown.
    EXPECT_TRUE(contains(details(), "一"));

    exec("tapon Next");
    EXPECT_TRUE(contains(details(), "ren2"));
    // Only asks that the button is enabled, whichever of the enabled colours it shows.
    EXPECT_NE(caption("Previous"), kDisabledCaption);
    EXPECT_NE(caption("Next"), kDisabledCaption);

    exec("tapon Next");  // the last one
    EXPECT_TRUE(contains(details(), "lu4, lou4"));
    EXPECT_TRUE(contains(details(), "21"));
    EXPECT_TRUE(contains(viewTexts(), "21")) << "露's 21 strokes are all numbered";
    EXPECT_EQ(caption("Next"), kDisabledCaption);
    EXPECT_NE(caption("Previous"), kDisabledCaption);

    exec("tapon Previous");
    EXPECT_TRUE(contains(details(), "ren2"));
    EXPECT_NE(caption("Next"), kDisabledCaption);
    exec("tapon Previous");  // the first one
    EXPECT_TRUE(contains(details(), "yi1"));
    EXPECT_EQ(caption("Previous"), kDisabledCaption);
}

TEST_F(ReviewWindowTest, CloseStoresTheOffsetAndReopeningStartsAtTheFirstCharacter) {
    start({"一", "人"}, 0);
    exec("tapon \"Review List\"");
    EXPECT_FALSE(contains(viewTexts(), "1")) << "slot 27 is 0: no stroke numbers";
    exec("tapon \"Stroke Nums\"");
    EXPECT_TRUE(contains(viewTexts(), "1"));
    exec("tapon Next");
    // Paging and the check box have written nothing yet: the offset is stored by closing the
    // window.
    EXPECT_EQ(settingsFile().at(settings::kReviewOffsetX), settings::kNeverSet);
    exec("tapon Close");
    EXPECT_FALSE(isOpen());
    auto slots = settingsFile();
    EXPECT_EQ(slots.at(settings::kReviewOffsetX), 0);
    EXPECT_EQ(slots.at(settings::kReviewOffsetY), 0);
    EXPECT_EQ(slots.at(settings::kReviewStrokeNumbers), 0) << "the check box is not written back";

    exec("tapon \"Review List\"");
    // The window was closed on the second character, 人, yet it opens on 一 again.
    EXPECT_TRUE(contains(details(), "yi1"));
    EXPECT_EQ(caption("Previous"), kDisabledCaption);
    EXPECT_FALSE(contains(viewTexts(), "1")) << "the numbers start as slot 27 says again";
}

TEST_F(ReviewWindowTest, AnEmptyLearningListOpensNothing) {
    // The Learning List is still written, with no ids in it.
    start({});
    exec("tapon \"Review List\"");
    EXPECT_FALSE(isOpen());
}

TEST_F(ReviewWindowTest, TheAnimationHoldsAnimateUntilItsLastStroke) {
    start({"人"});
    exec("tapon \"Review List\"");
    exec("tapon Animate");
    EXPECT_EQ(caption("Animate"), kHeldCaption);
    auto atStart = viewPixels();
    EXPECT_GT(count(atStart, 0xC0C0C0), 100) << "the grey skeleton";
    EXPECT_EQ(count(atStart, 0xA80000), 0);
    EXPECT_EQ(count(atStart, 0x000080), 0) << "the glyph is gone";
    // The waits add up from the tap on Animate: 149 ms, then 150, then 950. This holds only while
    // script time moves by the wait commands alone, not by taking trees and screenshots.
    exec("wait 149");
    EXPECT_EQ(count(viewPixels(), 0xA80000), 0);
    exec("wait 1");
    EXPECT_GT(count(viewPixels(), 0xA80000), 0) << "the first marker at 150 ms";
    exec("wait 800");
    EXPECT_GT(count(viewPixels(), 0x0000FF), 0) << "the first ink at 950 ms";
    exec("tapon Animate");  // held: ignored
    EXPECT_EQ(caption("Animate"), kHeldCaption);
    exec("wait 5000");
    EXPECT_EQ(caption("Animate"), kReadyCaption);
    auto last = viewPixels();
    // Counts grey pixels against the first picture: inked strokes lie over the skeleton, so fewer
    // of them are left.
    EXPECT_EQ(count(last, 0xC0C0C0) < count(atStart, 0xC0C0C0), true) << "the strokes cover the skeleton";
    exec("wait 3000");
    EXPECT_EQ(viewPixels(), last) << "the last picture stays";
}

// 露 has 21 strokes, the most of any character: the animation inks all of them.
TEST_F(ReviewWindowTest, TheAnimationInksEveryStrokeOfTheLargestCharacter) {
    start({"露"});
    exec("tapon \"Review List\"\ntapon Animate\nwait 60000");
    // Ends the test here if the button is still held, since strokes not yet drawn would fail the
    // checks below for the wrong reason.
    ASSERT_EQ(caption("Animate"), kReadyCaption) << "the animation has ended";
    const std::vector<std::uint32_t> view = viewPixels();
    // The stroke points come from the database, turned into view pixels by the program's own
    // transform, so they can be looked up directly in the 100-pixel-wide picture.
    const auto strokes = database_strokes::strokesOf(database_strokes::idOf(u'露'), toReviewPixels);
    ASSERT_EQ(strokes.size(), 21u);
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        // Later strokes' markers and arrows may lie on a few of its points.
        EXPECT_GT(2 * database_strokes::inkedPoints(strokes[s], view, 100, 0x0000FF), int(strokes[s].size()))
            << "stroke " << s + 1;
    }
}

// One way to interrupt a running animation. The name ends up in the test's name, so it must be
// unique and made of letters, digits or underscores; closes tells whether the command also shuts
// the window.
struct StopCase {
    const char* name;
    const char* command;
    bool closes;
};

// The fixture is already a Test, so only the parameter interface is added to it.
class StopMidWay : public ReviewWindowTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopMidWay, StopsTheAnimationAndReleasesAnimate) {
    const StopCase& c = GetParam();
    start({"一", "人", "露"});
    // Next leads to 人, the middle character, where Previous and Next are both enabled. At 1000 ms
    // its first ink, due at 950 ms, is already on the screen, so the checks for leftover ink have
    // something to catch.
    exec("tapon \"Review List\"\ntapon Next\ntapon Animate\nwait 1000");
    ASSERT_EQ(caption("Animate"), kHeldCaption);
    exec(c.command);
    if (c.closes) {
        EXPECT_FALSE(isOpen());
        // Gives an animation that outlived its window time to do harm before the program is used
        // again.
        exec("wait 5000");
        exec("tapon \"Review List\"");  // the program goes on
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(caption("Animate"), kReadyCaption);
        return;
    }
    EXPECT_EQ(caption("Animate"), kReadyCaption);
    // Holds for the same character and for a neighbour alike, as only the colours of glyph and ink
    // are counted.
    auto after = viewPixels();
    EXPECT_GT(count(after, 0x000080), 0) << "the glyph is drawn again";
    EXPECT_EQ(count(after, 0x0000FF), 0) << "no ink of the animation is left";
    exec("wait 5000");
    EXPECT_EQ(viewPixels(), after) << "the animation drew after it was stopped";
    EXPECT_EQ(caption("Animate"), kReadyCaption);
}

// The last argument names each case after its command, as in
// StopsTheAnimationAndReleasesAnimate/Close, instead of by number.
INSTANTIATE_TEST_SUITE_P(ReviewWindow, StopMidWay,
                         ::testing::Values(StopCase{"StrokeNums", "tapon \"Stroke Nums\"", false},
                                           StopCase{"Previous", "tapon Previous", false},
                                           StopCase{"Next", "tapon Next", false},
                                           StopCase{"Close", "tapon Close", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
