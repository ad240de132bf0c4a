// The stroke animation on the real clock, for ThreadSanitizer: the animation
// thread draws into the view's surface while the user-interface thread keeps
// copying it to the screen, then the user-interface thread stops it in the
// middle of a segment (and closes the view while it animates) and draws.
#include <gtest/gtest.h>

#include <string>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/review_view.h"
#include "hanzi/stroke_animation.h"
#include "platform/backend.h"
#include "platform/bitmap_library.h"
#include "tests/hanzi/hanzi_fixture.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

// No display, the real clock.
const Backend* realClockBackend() {
    static const Backend backend{.name = "test-real-clock"};
    return &backend;
}

std::intptr_t hostProc(Window w, Msg msg, std::intptr_t a, std::intptr_t b) { return defaultWindowProc(w, msg, a, b); }

class AnimationRace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startPlatform(realClockBackend(), Size{240, 320}, u"Race"));
        skins_ = openBitmapLibrary(std::string(PENV_APP_DIR) + "/ag.dll");
        ASSERT_NE(skins_, nullptr);
        registerWindowClass(WindowClass{"RaceHost", hostProc, Cursor::Arrow, 0, false, 0});
        host_ = createWindow("RaceHost", u"Race", StyleOverlapped | StyleVisible, 0, 26, 240, 294);
        setUpButtonClass(host_, skins_);
        loadPanelCorners(host_, skins_);
        hanzi_fixture::writeProgramFiles(dir_);
        chars::closeDatabase();
        clist::loadCharacterList();
        llist::loadLearningList();
        create(button_, host_, SkinButtonOptions{.x = 8, .y = 133, .caption = u"Animate"});
    }
    void TearDown() override {
        destroyReviewView();
        destroy(button_);
        destroyWindow(host_);
        releaseButtonClass();
        releasePanelCorners();
        closeBitmapLibrary(skins_);
        llist::releaseLearningList();
        chars::closeDatabase();
        stopPlatform();
    }

    // What the user-interface thread does while the animation runs: handles
    // messages (the view's paint copies its surface) and composes the screen,
    // until the animation has drawn something of the given colour.
    void runUntilDrawn(Color colour) {
        for (int round = 0; round < 20000; ++round) {
            Message m;
            while (peekMessage(m)) dispatchMessage(m);
            invalidateWindow(reviewView().window);
            updateWindow(reviewView().window);
            composeScreen();
            if (drawn(colour)) return;
            sleepMs(1);
        }
        ADD_FAILURE() << "the animation never drew that colour";
    }
    bool drawn(Color colour) {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (getPixel(reviewView().surface, x, y) == colour) return true;
        return false;
    }

    TempProgramDirectory dir_;
    BitmapLibrary* skins_ = nullptr;
    Window host_ = Window::None;
    SkinButton button_;
};

TEST_F(AnimationRace, StoppingInTheMiddleOfASegmentAndDrawingAgain) {
    createReviewView(host_, 8, 8, hanzi_fixture::kPerson, 1);
    startAnimation(reviewView(), &button_);
    runUntilDrawn(0x0000FF);  // the ink of the first stroke has begun
    setShowNumbers(0);        // stops it, then draws the glyph
    EXPECT_EQ(reviewView().animation.thread, nullptr);
    EXPECT_EQ(button_.held, 0);
    updateWindow(reviewView().window);

    startAnimation(reviewView(), &button_);
    runUntilDrawn(0xA80000);
    showCharacter(hanzi_fixture::kCross);
    EXPECT_EQ(button_.held, 0);
}

TEST_F(AnimationRace, ClosingTheViewWhileItAnimates) {
    createReviewView(host_, 8, 8, hanzi_fixture::kCross, 1);
    startAnimation(reviewView(), &button_);
    runUntilDrawn(0x0000FF);
    destroyReviewView();
    EXPECT_EQ(reviewView().window, Window::None);
    EXPECT_EQ(button_.held, 0);
}

TEST_F(AnimationRace, AnAnimationThatEndsByItselfIsCollectedByTheInterfaceThread) {
    createReviewView(host_, 8, 8, hanzi_fixture::kShortStrokes, 1);
    startAnimation(reviewView(), &button_);
    for (int round = 0; round < 20000 && button_.held; ++round) {
        Message m;
        while (peekMessage(m)) dispatchMessage(m);
        updateWindow(reviewView().window);
        sleepMs(1);
    }
    EXPECT_EQ(button_.held, 0);
    EXPECT_EQ(reviewView().animation.thread, nullptr);
}

}  // namespace
