// The writing exercise window in-process on the headless window system:
// its buttons and modes, the feedback panel's pages and ring of findings,
// the sounds and the Restart button after a fatal finding or success, and
// closing. The strokes are small ones laid out for the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hanzi/stroke_animation.h"
#include "platform/unicode.h"
#include "tests/practice/practice_fixture.h"
#include "tests/support/chars_fixture.h"
#include "tests/support/learner_pen.h"
#include "tests/support/skin_button_lookup.h"
#include "widgets/controls/skin_button.h"

namespace {

// Drives the writing exercise window with button presses, pen contacts and directly posted
// feedback, then reads back button states, panel text, pixels and reported sounds. Each test opens
// a small made-up character database on a list of ids. The fixture's down, move and up send the
// pen to the view and hand back the lines that event posted. The practice state is held by the
// window, so checks reach it through the window after each step. Strokes are judged once Practice
// is pressed, and a fatal finding or a finished character stops the judging until Restart.
FixtureStroke level(int x0, int x1, int y) {
    FixtureStroke s;
    for (int x = x0; x <= x1; x += 6) s.xyTurn.insert(s.xyTurn.end(), {x, y, 0});
    return s;
}
// Points lie 6 apart, and the last one may fall short of the given end. upright(150, 40, 280)
// lands on 280 with its 41st point, but level(80, 220, 90) stops at x = 218, because 80 + 23 * 6 =
// 218 and the next step would be 224.
FixtureStroke upright(int x, int y0, int y1) {
    FixtureStroke s;
    for (int y = y0; y <= y1; y += 6) s.xyTurn.insert(s.xyTurn.end(), {x, y, 0});
    return s;
}

// The empty character takes index 0, so ids 1, 2 and 3 in the tests mean 十, 二 and 一. Changing the
// order of the list changes which character each test opens.
std::vector<std::uint8_t> database() {
    FixtureCharacter ten{u'十', u"ten", u"shi2", 24, {level(40, 250, 140), upright(150, 40, 280)}};
    FixtureCharacter two{u'二', u"two", u"er4", 7, {level(80, 220, 90), level(40, 260, 220)}};
    FixtureCharacter one{u'一', u"one", u"yi1", 1, {level(40, 260, 150)}};
    return buildCharsDat({FixtureCharacter{}, ten, two, one});
}

class WritingExercise : public PracticeTest {
protected:
    void openOn(const std::vector<std::int32_t>& ids) { open(ids, database()); }

    // Every text the feedback panel shows, top to bottom.
    std::vector<TextRun> panelRuns() {
        // Events are pumped and pending paints done before reading, because the text comes from
        // the panel's surface and could otherwise date from before the last event.
        pump();
        paintPendingWindows();
        std::vector<TextRun> runs = surfaceTextRuns(windowSurface(writingExercise().feedbackPanel));
        // Tests index the result by position, so it is ordered by top edge: with findings shown,
        // the title is at 0 and the newest finding at 1.
        std::sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.rect.top < b.rect.top; });
        return runs;
    }
    bool panelShows(const std::string& text) {
        // A run matches if its own text is equal, or if the paragraph it belongs to contains the
        // text anywhere. The second way finds part of a longer text, such as the opening words of
        // the instructions.
        for (const TextRun& run : panelRuns())
            if (toUtf8(run.text) == text || (run.paragraph && toUtf8(*run.paragraph).find(text) != std::string::npos))
                return true;
        return false;
    }
    // The count covers everything since reportedEvents was last cleared. Tests that count sounds
    // clear it after pressing Practice, so that earlier sounds are left out.
    int sounds(int n) {
        return int(std::count(reportedEvents().begin(), reportedEvents().end(), "sound " + std::to_string(n)));
    }
    // The whole stroke s traced along its points.
    std::vector<PostedLine> traceStroke(int s) {
        std::vector<Point> line = stroke(s);
        std::vector<PostedLine> lines = down(line.front());
        // Lines posted by these moves are dropped; the result holds those of the down and the up.
        // A warning on the way would therefore not show in the returned list.
        for (Point q : penAlong(line, 1.0)) move(q);
        auto last = up(line.back());
        lines.insert(lines.end(), last.begin(), last.end());
        return lines;
    }
    const PracticeState& practice() { return *writingExercise().practice; }
};

TEST_F(WritingExercise, OpensOnTheFirstCharacterWithItsStrokesShown) {
    openOn({1, 2, 3});
    WritingExerciseView w = writingExercise();
    EXPECT_EQ(windowClassName(w.window), "WritingExWindow");
    EXPECT_EQ(windowClassName(w.practiceView->window), "WritingEx_PracticeWindow");
    EXPECT_EQ(windowClassName(w.feedbackPanel), "WritingEx_FeedBack");
    EXPECT_TRUE(rectsEqual(windowRect(w.window), windowRect(host)));
    EXPECT_EQ(w.count, 3);
    EXPECT_EQ(buttonState(u"Strokes"), ButtonPressed);
    EXPECT_FALSE(buttonEnabled(u"Previous"));
    EXPECT_TRUE(buttonEnabled(u"Next"));
    EXPECT_FALSE(buttonEnabled(u"Restart"));
    EXPECT_TRUE(panelShows("Current Hanzi:"));
    EXPECT_TRUE(panelShows("十"));
    // Blue at a point well along the first stroke shows that the strokes are drawn on opening,
    // before any button is pressed.
    EXPECT_EQ(getPixel(w.practiceView->surface, stroke(0)[20].x, stroke(0)[20].y), 0x0000C0u);
}

TEST_F(WritingExercise, OneCharacterDisablesBothPreviousAndNext) {
    openOn({3});
    EXPECT_FALSE(buttonEnabled(u"Previous"));
    EXPECT_FALSE(buttonEnabled(u"Next"));
}

TEST_F(WritingExercise, PreviousAndNextWalkTheLearningList) {
    openOn({1, 2, 3});
    press(u"Next");
    EXPECT_EQ(writingExercise().position, 1);
    EXPECT_TRUE(panelShows("二"));
    EXPECT_TRUE(buttonEnabled(u"Previous"));
    press(u"Next");
    EXPECT_EQ(writingExercise().position, 2);
    EXPECT_FALSE(buttonEnabled(u"Next"));
    press(u"Previous");
    press(u"Previous");
    EXPECT_EQ(writingExercise().position, 0);
    EXPECT_FALSE(buttonEnabled(u"Previous"));
    EXPECT_TRUE(buttonEnabled(u"Next"));
}

TEST_F(WritingExercise, PracticeShowsTheInstructionsUntilTheFirstFinding) {
    openOn({1});
    press(u" Practice");
    EXPECT_EQ(buttonState(u" Practice"), ButtonPressed);
    EXPECT_NE(buttonState(u"Strokes"), ButtonPressed);
    EXPECT_TRUE(panelShows("Practice Feedback"));
    EXPECT_TRUE(panelShows("Trace out the hanzi strokes"));
    // The grey skeleton to trace.
    EXPECT_EQ(getPixel(writingExercise().practiceView->surface, stroke(0)[3].x, stroke(0)[3].y), 0xC0C0C0u);
    // at(0) throws on an empty list, so a contact that posts nothing fails the test instead of
    // reading past the end.
    EXPECT_EQ(down(stroke(0).front()).at(0).text, "Started stroke number 1");
    EXPECT_FALSE(panelShows("Trace out the hanzi strokes"));
    EXPECT_TRUE(panelShows("Started stroke number 1"));
}

TEST_F(WritingExercise, AFatalFindingPlaysSoundZeroAndMakesRestartFlash) {
    openOn({1});
    press(u" Practice");
    reportedEvents().clear();
    auto lines = down(stroke(1).front());  // the second stroke first
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "FATAL: Incorrect Stroke Order");
    EXPECT_EQ(sounds(0), 1);
    EXPECT_TRUE(buttonEnabled(u"Restart"));
    EXPECT_GT(buttonFlashing(u"Restart"), 0);
    // Nothing more is judged until Restart.
    EXPECT_TRUE(down(stroke(0).front()).empty());
    // Restart has to undo all of it: the button goes disabled and stops flashing, the instructions
    // replace the finding, and the first stroke can be started again.
    press(u"Restart");
    EXPECT_FALSE(buttonEnabled(u"Restart"));
    EXPECT_EQ(buttonFlashing(u"Restart"), 0);
    EXPECT_TRUE(panelShows("Trace out the hanzi strokes"));
    EXPECT_EQ(down(stroke(0).front()).at(0).text, "Started stroke number 1");
}

TEST_F(WritingExercise, TheLastStrokeFinishedIsWellDoneAndFurtherContactsAreIgnored) {
    openOn({1});
    press(u" Practice");
    reportedEvents().clear();
    auto first = traceStroke(0);
    // Two lines, started and completed. The last stroke below gives a third, because finishing it
    // also completes the character.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].text, "Stroke number 1 completed");
    // The finished stroke in dark red, the next one still grey.
    const Surface* view = writingExercise().practiceView->surface;
    EXPECT_EQ(getPixel(view, stroke(0)[5].x, stroke(0)[5].y), 0x800000u);
    auto second = traceStroke(1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[2].text, "WELL DONE: Character complete");
    EXPECT_EQ(second[2].kind, FindingSuccess);
    // Sound 7 is heard once per stroke of this two-stroke character, and sound 1 once for the
    // whole of it.
    EXPECT_EQ(sounds(7), 2);
    EXPECT_EQ(sounds(1), 1);
    EXPECT_EQ(sounds(0), 0);
    EXPECT_TRUE(buttonEnabled(u"Restart"));
    EXPECT_EQ(buttonFlashing(u"Restart"), 0);
    EXPECT_TRUE(down(stroke(0).front()).empty());
    // The ignored down must not open a contact either, or the state would be left waiting for a
    // lift.
    EXPECT_FALSE(penInContact(practice()));
}

TEST_F(WritingExercise, SevenFindingsKeepTheSixNewestWithTheNewestOnTop) {
    openOn({1});
    press(u" Practice");
    const char16_t* texts[] = {u"one", u"two", u"three", u"four", u"five", u"six", u"seven"};
    int kinds[] = {0, 1, 3, 0, 1, 3, 1};
    // Posting directly bypasses the stroke judging, so texts and kinds can be chosen freely. Seven
    // is one more than the panel keeps, which pushes out "one".
    for (int i = 0; i < 7; ++i) postFeedback(texts[i], kinds[i]);
    std::vector<PostedLine> shown = shownLines();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front().text, "seven");
    EXPECT_EQ(shown.back().text, "two");
    std::vector<TextRun> runs = panelRuns();
    ASSERT_EQ(runs.size(), 7u);  // the title and six lines
    const char* order[] = {"Practice Feedback", "seven", "six", "five", "four", "three", "two"};
    // The newest line sits 18 below the title, the next 12 further down, and the rest follow at
    // steps of 11.
    const int tops[] = {3, 21, 33, 44, 55, 66, 77};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(toUtf8(runs[std::size_t(i)].text), order[i]);
        EXPECT_EQ(runs[std::size_t(i)].rect.top, tops[i]);
    }
    // The newest in its kind's own colour, the older ones fading into the panel.
    EXPECT_EQ(runs[1].color, 0x800000u);
    EXPECT_EQ(runs[2].color, feedbackColour(3, 171));
    EXPECT_EQ(runs[6].color, feedbackColour(1, 3));
    EXPECT_EQ(feedbackColour(3, 171), 0x4B4BF6u);  // 0xE4 + floor((0x00 - 0xE4) * 171 / 256) = 0x4B
    // Rounding is downwards for negative steps too. Red goes from 0xE4 towards 0x80: -100 * 3 /
    // 256 is -1.17, floored to -2, giving 0xE2. Green and blue go towards 0: -228 * 3 / 256 is
    // -2.67, floored to -3, giving 0xE1. Cutting towards zero would give 0xE3 and 0xE2.
    EXPECT_EQ(feedbackColour(1, 3), 0xE2E1E1u);
}

TEST_F(WritingExercise, FeedbackIsIgnoredOutsideAnAttempt) {
    openOn({1});
    // Practice has not been pressed, so the text is dropped, and so is the enabling of Restart
    // that a fatal finding brings during an attempt.
    postFeedback(u"nobody sees this", FindingFatal);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_FALSE(buttonEnabled(u"Restart"));
}

TEST_F(WritingExercise, AnimateDuringPracticeLeavesPracticeModeAndAnimates) {
    openOn({1});
    press(u" Practice");
    // The contact is left open on purpose, so that Animate has a stroke in progress to break off.
    down(stroke(0).front());
    press(u"Animate");
    EXPECT_EQ(practice().practiceMode, 0);
    EXPECT_EQ(practice().inputEnabled, 0);
    EXPECT_TRUE(panelShows("Current Hanzi:"));
    EXPECT_NE(buttonState(u" Practice"), ButtonPressed);
    EXPECT_EQ(writingExercise().practiceView->animation.running.load(), 1);
    EXPECT_EQ(buttonState(u"Animate"), ButtonPressed);
    advance(10000);
    EXPECT_EQ(writingExercise().practiceView->animation.running.load(), 0);
    EXPECT_NE(buttonState(u"Animate"), ButtonPressed);
}

TEST_F(WritingExercise, AStrokeLiftedOverAButtonIsJudgedAndPressesNothing) {
    openOn({1});
    press(u" Practice");
    reportedEvents().clear();
    // A third of the first stroke, then out of the view and lifted over Animate.
    std::vector<Point> line = stroke(0);
    down(line.front());
    for (std::size_t i = 1; i < line.size() / 3; ++i) move(line[i]);
    Rect animate = windowRect(skinButtonWithCaption(writingExercise().window, u"Animate")->window);
    // The qualified call takes plain x and y, which suit the button's window rectangle; the
    // fixture's own up is given points of the practice view.
    WindowTest::up(animate.left + 10, animate.top + 10);
    EXPECT_EQ(shownLines().at(0).text, "FATAL: Should continue stroke");
    EXPECT_EQ(writingExercise().practiceView->animation.running.load(), 0);
    EXPECT_EQ(practice().practiceMode, 1);
    EXPECT_EQ(sounds(6), 0);  // the button's lift sound
    EXPECT_EQ(sounds(0), 1);
}

TEST_F(WritingExercise, StrokesDuringPracticeShowsTheStrokesAgain) {
    openOn({1});
    press(u" Practice");
    down(stroke(1).front());  // fatal: Restart flashes
    press(u"Strokes");
    EXPECT_EQ(practice().practiceMode, 0);
    EXPECT_FALSE(buttonEnabled(u"Restart"));
    EXPECT_EQ(buttonState(u"Strokes"), ButtonPressed);
    EXPECT_TRUE(panelShows("Current Hanzi:"));
    EXPECT_EQ(getPixel(writingExercise().practiceView->surface, stroke(0)[20].x, stroke(0)[20].y), 0x0000C0u);
}

TEST_F(WritingExercise, ANewCharacterStartsTheCountsAfresh) {
    openOn({1, 2});
    press(u" Practice");
    down(stroke(0).front());
    // Two pixels on and two back is the smallest turn that counts as backward, since a single
    // pixel back is tolerated. It leaves directionErrors above zero for Next to clear.
    move(Point{stroke(0)[0].x + 2, stroke(0)[0].y});
    auto back = move(stroke(0)[0]);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, "Warning: Incorrect Direction!");
    press(u"Next");
    EXPECT_EQ(practice().directionErrors, 0);
    EXPECT_EQ(practice().currentStroke, -1);
    EXPECT_FALSE(buttonEnabled(u"Restart"));
}

TEST_F(WritingExercise, CloseTakesEveryPartAway) {
    openOn({1, 2});
    // The animation is started first, so that Close also has to cope with one under way.
    press(u"Animate");
    press(u" Close ");
    EXPECT_EQ(writingExercise().window, Window::None);
    for (Window w : childWindows(host)) EXPECT_NE(windowClassName(w), "WritingExWindow");
    EXPECT_TRUE(topLevelWindows().size() >= 1);
    openOn({1, 2});  // and it opens again
    EXPECT_NE(writingExercise().window, Window::None);
}

}  // namespace
