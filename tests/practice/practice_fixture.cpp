/*
 * Drives the writing exercise through real stylus input and reports the feedback each event
 * causes. Opening writes the data files, reloads the lists from them and then opens the window, so
 * the files must be in place first. Pen events are converted from practice-view to screen
 * coordinates, and the feedback ring is then compared with a remembered position to return just
 * the lines added since. Button presses and opening the window move that position too, so their
 * lines never show up in the result of a later pen event.
 */
#include "tests/practice/practice_fixture.h"

#include <filesystem>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "hanzi/hanzi_view.h"
#include "platform/unicode.h"
#include "tests/support/learner_pen.h"
#include "tests/support/skin_button_lookup.h"

namespace {

SkinButton* buttonWindowObject(const char16_t* caption) {
    return skinButtonWithCaption(writingExercise().window, caption);
}

}  // namespace

void PracticeTest::open(const std::vector<std::int32_t>& ids, const std::vector<std::uint8_t>& charsDat) {
    if (charsDat.empty())
        copyAppFiles(dir_, {"chars.dat"});
    else
        writeBytes(dir_.file("chars.dat"), charsDat);
    // The file starts with the number of ids, followed by the ids: {5, 9} is written as 2, 5, 9.
    std::vector<std::int32_t> list{std::int32_t(ids.size())};
    list.insert(list.end(), ids.begin(), ids.end());
    writeWords(dir_.file("llist.dat"), list);
    chars::closeDatabase();
    clist::loadCharacterList();  // the default list: ids 1 to 1000
    llist::loadLearningList();
    openWindow();
}

void PracticeTest::reopen() {
    press(u" Close ");
    openWindow();
}

// A failed assertion here returns from this function only; the caller carries on.
void PracticeTest::openWindow() {
    openWritingExercise();
    pump();
    ASSERT_NE(writingExercise().window, Window::None);
    seenNewest_ = writingExercise().lines->newest;
    seenCount_ = writingExercise().lines->count;
}

void PracticeTest::TearDown() {
    if (writingExercise().window != Window::None) press(u" Close ");
    llist::releaseLearningList();
    chars::closeDatabase();
    WindowTest::TearDown();
}

void PracticeTest::press(const char16_t* caption) {
    SkinButton* button = buttonWindowObject(caption);
    ASSERT_NE(button, nullptr) << toUtf8(caption);
    // A test may leave a contact of the practice view open (a stylus down
    // with no lift); the view keeps the stylus until then, so let it go.
    if (writingExercise().practiceView && captureWindow() == writingExercise().practiceView->window) releaseCapture();
    Rect r = windowRect(button->window);
    tap(r.left + 5, r.top + 5);
    // The button may have closed the window, so the lines are checked again before they are read.
    if (writingExercise().lines) {
        seenNewest_ = writingExercise().lines->newest;
        seenCount_ = writingExercise().lines->count;
    }
}

bool PracticeTest::buttonEnabled(const char16_t* caption) {
    SkinButton* button = buttonWindowObject(caption);
    return button && button->enabled;
}
int PracticeTest::buttonState(const char16_t* caption) {
    SkinButton* button = buttonWindowObject(caption);
    return button ? button->state : -99;
}
int PracticeTest::buttonFlashing(const char16_t* caption) {
    SkinButton* button = buttonWindowObject(caption);
    return button ? button->flashPhase : -1;
}

// Fewer than kFeedbackLines lines may arrive between two calls, because the distance is taken
// modulo the ring size. With 10 slots, going from 8 to 1 gives (1 - 8 + 10) % 10 = 3, read as ages
// 2, 1, 0: oldest first.
std::vector<PostedLine> PracticeTest::newLines() {
    const FeedbackLines& lines = *writingExercise().lines;
    std::vector<PostedLine> out;
    if (lines.newest != seenNewest_ || lines.count != seenCount_) {
        int added = lines.count == 0 ? 0 : (lines.newest - seenNewest_ + kFeedbackLines) % kFeedbackLines;
        // After the ring is emptied and refilled the distance can exceed what it holds; the cap
        // keeps stale slots out.
        if (added > lines.count) added = lines.count;
        for (int age = added - 1; age >= 0; --age) {
            int i = feedbackLineIndex(lines, age);
            out.push_back(PostedLine{toUtf8(lines.text[i]), lines.kind[i]});
        }
    }
    seenNewest_ = lines.newest;
    seenCount_ = lines.count;
    return out;
}

std::vector<PostedLine> PracticeTest::down(Point p) {
    Point s = clientToScreen(writingExercise().practiceView->window, p);
    WindowTest::down(s.x, s.y);
    return newLines();
}
std::vector<PostedLine> PracticeTest::move(Point p) {
    Point s = clientToScreen(writingExercise().practiceView->window, p);
    WindowTest::move(s.x, s.y);
    return newLines();
}
std::vector<PostedLine> PracticeTest::up(Point p) {
    Point s = clientToScreen(writingExercise().practiceView->window, p);
    WindowTest::up(s.x, s.y);
    return newLines();
}

int PracticeTest::strokeCount() { return writingExercise().practiceView->buffer.strokeCount; }

std::vector<Point> PracticeTest::stroke(int s) { return strokeLine(writingExercise().practiceView->buffer, s); }

// Leaves the remembered position alone, so calling this between pen events loses no lines.
std::vector<PostedLine> PracticeTest::shownLines() {
    const FeedbackLines& lines = *writingExercise().lines;
    std::vector<PostedLine> out;
    for (int age = 0; age < lines.count; ++age) {
        int i = feedbackLineIndex(lines, age);
        out.push_back(PostedLine{toUtf8(lines.text[i]), lines.kind[i]});
    }
    return out;
}
