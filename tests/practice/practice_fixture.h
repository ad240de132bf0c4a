#pragma once
// The writing exercise on the headless window system, opened alone over the
// test host's stand-in for the main window on a program directory of its own: the built database
// (all 1000 characters) or a small one, and a Learning List. The learner's
// pen goes in as real stylus input at the practice view's screen position,
// and every feedback line the window posts is collected.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "practice/writing_exercise.h"
#include "tests/support/temp_directory.h"
#include "tests/support/window_test.h"

struct PostedLine {
    std::string text;
    int kind = 0;
};

class PracticeTest : public WindowTest {
protected:
    // Opens the window on the Learning List `ids`; the database is the built
    // one unless `charsDat` holds another.
    void open(const std::vector<std::int32_t>& ids, const std::vector<std::uint8_t>& charsDat = {});
    void TearDown() override;
    // Closes the window and opens it again on the same Learning List.
    void reopen();

    // The buttons by caption: tapped where they are.
    void press(const char16_t* caption);
    bool buttonEnabled(const char16_t* caption);
    int buttonState(const char16_t* caption);
    int buttonFlashing(const char16_t* caption);

    // Stylus events in practice-view pixels. Each returns the lines the
    // window posted meanwhile.
    std::vector<PostedLine> down(Point p);
    std::vector<PostedLine> move(Point p);
    std::vector<PostedLine> up(Point p);
    using WindowTest::down;
    using WindowTest::move;
    using WindowTest::up;

    // The strokes of the shown character in practice-view pixels.
    int strokeCount();
    std::vector<Point> stroke(int s);

    // The feedback ring as shown, newest first.
    std::vector<PostedLine> shownLines();

    TempProgramDirectory dir_;

private:
    // Opens the window on the files in place; the lines shown so far count as seen.
    void openWindow();
    std::vector<PostedLine> newLines();
    int seenNewest_ = -1;
    int seenCount_ = 0;
};
