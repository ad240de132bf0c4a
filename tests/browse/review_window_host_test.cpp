// The Review window in the test's own process, on the widget kit's test host
// standing in for the main window: the main window going away while the
// animation runs (the program ends) stops the thread before the view goes.
// Review's detail panel and Add Word's pane, drawn at one scale, are drawn
// afresh at a new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browse/add_word_pane.h"
#include "browse/review_window.h"
#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/radical_table.h"
#include "hanzi/review_view.h"
#include "hanzi/stroke_animation.h"
#include "platform/backend.h"
#include "platform/core/surface_internal.h"
#include "tests/hanzi/hanzi_fixture.h"
#include "tests/support/window_test.h"
#include "widgets/window_host.h"

namespace {

class ReviewWindowHost : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        hanzi_fixture::writeProgramFiles(dir_);
        chars::closeDatabase();
        clist::loadCharacterList();
        llist::loadLearningList();
        radicals::loadRadicalTable();
        host::Table table;
        table.mainWindow = host;
        table.skins = skins();
        host::install(table);
    }
    void TearDown() override {
        host::install(host::Table{});
        llist::releaseLearningList();
        chars::closeDatabase();
        WindowTest::TearDown();
    }
    static bool reviewOpen() { return findWindowOfClass("ReviewWindow") != Window::None; }
    static Window findWindowOfClass(const char* name) {
        for (Window w : topLevelWindows())
            if (windowClassName(w) == name) return w;
        return Window::None;
    }
    // The pixels at `scale` of the parent's child of that class, as its window keeps them.
    static std::vector<std::uint32_t> childPixels(Window parent, const char* className, int scale) {
        for (Window w : childWindows(parent))
            if (windowClassName(w) == className)
                if (const Plane* plane = surface_detail::planeOfScale(windowSurface(w), scale)) return {plane->pixels.begin(), plane->pixels.end()};
        return {};
    }
    static std::vector<std::uint32_t> detailPixels(int scale) {
        return childPixels(findWindowOfClass("ReviewWindow"), "ReviewMeaningDisplayWindow", scale);
    }

    TempProgramDirectory dir_;
};

TEST_F(ReviewWindowHost, TheMainWindowGoingAwayStopsTheAnimationFirst) {
    openReview();
    ASSERT_TRUE(reviewOpen());
    startAnimation(reviewView(), nullptr);
    advance(1000);
    ASSERT_EQ(reviewView().animation.running.load(), 1);
    destroyWindow(host);
    EXPECT_FALSE(reviewOpen());
    EXPECT_EQ(reviewView().animation.thread, nullptr);
    EXPECT_EQ(reviewView().surface, nullptr);
    advance(3000);  // nothing is left to wake
}

// Shown at scale 1, then the display's scale changes: the detail panel is
// drawn afresh at the new scale, exactly as a panel opened at it.
TEST_F(ReviewWindowHost, TheDetailPanelIsDrawnAfreshAtANewScale) {
    openReview();
    settle();
    keepScale(3);
    settle();
    const std::vector<std::uint32_t> changed = detailPixels(3);
    closeReview();
    openReview();
    settle();
    const std::vector<std::uint32_t> fresh = detailPixels(3);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(changed == fresh);
    closeReview();
    forgetKeptScales();
}

// The still character of the review view, likewise; after an animation
// the view keeps what the animation drew (it shows resampled).
TEST_F(ReviewWindowHost, TheReviewViewsCharacterIsDrawnAfreshAtANewScale) {
    openReview();
    settle();
    keepScale(3);
    settle();
    const Window review = findWindowOfClass("ReviewWindow");
    const std::vector<std::uint32_t> changed = childPixels(review, "ReviewKanjiDisplayWindow", 3);
    closeReview();
    openReview();
    settle();
    const std::vector<std::uint32_t> fresh = childPixels(findWindowOfClass("ReviewWindow"), "ReviewKanjiDisplayWindow", 3);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(changed == fresh);
    closeReview();
    forgetKeptScales();
}

TEST_F(ReviewWindowHost, TheAddWordPaneIsDrawnAfreshAtANewScale) {
    createAddWordPane(host, 10, 166, 135, 93);
    showInAddWordPane(1);
    settle();
    keepScale(3);
    settle();
    const std::vector<std::uint32_t> changed = childPixels(host, "FWClass", 3);
    destroyAddWordPane();
    createAddWordPane(host, 10, 166, 135, 93);
    showInAddWordPane(1);
    settle();
    const std::vector<std::uint32_t> fresh = childPixels(host, "FWClass", 3);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(changed == fresh);
    destroyAddWordPane();
    forgetKeptScales();
}

}  // namespace
