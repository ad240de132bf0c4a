// The hanzi views on the headless window system: what the review view's
// glyph, markers, arrows and skeletons look like, and the stroke animation
// stepped exactly by the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/character_database.h"
#include "data/character_list.h"
#include "data/learning_list.h"
#include "hanzi/hanzi_drawing.h"
#include "hanzi/review_view.h"
#include "hanzi/stroke_animation.h"
#include "hanzi/view_transforms.h"
#include "platform/png_image.h"
#include "platform/unicode.h"
#include "tests/hanzi/hanzi_fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/window_test.h"
#include "widgets/controls/skin_button.h"
#include "widgets/look.h"

namespace {

constexpr Color kGrey = 0xC0C0C0;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;

class HanziViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        hanzi_fixture::writeProgramFiles(dir_);
        chars::closeDatabase();
        clist::loadCharacterList();  // the default list: ids 1 to 1000
        llist::loadLearningList();
        create(button, host, SkinButtonOptions{.x = 8, .y = 133, .caption = u"Animate"});
    }
    void TearDown() override {
        destroyReviewView();
        destroy(button);
        llist::releaseLearningList();
        chars::closeDatabase();
        WindowTest::TearDown();
    }

    HanziView& view() { return reviewView(); }
    Color pixel(int x, int y) { return getPixel(view().surface, x, y); }
    int countColour(const Rect& box, Color colour) {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) n += pixel(x, y) == colour;
        return n;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const TextRun& run : surfaceTextRuns(view().surface)) out.push_back(toUtf8(run.text));
        return out;
    }
    // The glyph's ink (its text run is gone once a marker disc covers part of it).
    bool showsGlyph() { return countColour(Rect{0, 0, 100, 100}, look::kGlyph) > 0; }
    bool showsText(const std::string& text) {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Moves the clock to `time` since the animation started.
    void advanceTo(std::int64_t time) { advance(int(start_ + time - currentTime())); }
    void startAnimating() {
        start_ = currentTime();
        startAnimation(view(), &button);
    }

    TempProgramDirectory dir_;
    SkinButton button;
    std::int64_t start_ = 0;
};

// The marker pixels of the cross's two strokes, in view pixels.
const Rect kFirstMarker{30, 26, 39, 35};
const Rect kSecondMarker{45, 41, 54, 50};

TEST_F(HanziViewTest, TheGlyphShowsTheHanziWithNumberedMarkersUntilTheNumbersAreTurnedOff) {
    createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
    EXPECT_EQ(rectWidth(windowRect(view().window)), 100);
    EXPECT_EQ(windowClassName(view().window), "ReviewKanjiDisplayWindow");
    EXPECT_TRUE(showsGlyph());
    EXPECT_TRUE(showsText("1"));
    EXPECT_TRUE(showsText("2"));
    EXPECT_GT(countColour(kFirstMarker, 0x800000), 0);

    setShowNumbers(0);
    EXPECT_TRUE(showsText("十"));  // no marker disc covers it now
    EXPECT_FALSE(showsText("1"));
    EXPECT_EQ(countColour(kFirstMarker, 0x800000), 0);

    showCharacter(hanzi_fixture::kPerson);
    EXPECT_TRUE(showsText("人"));
    EXPECT_FALSE(showsText("十"));
}

TEST_F(HanziViewTest, TheViewWindowOnlyCopiesItsSurface) {
    createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
    pump();
    for (Point p : {Point{34, 30}, Point{0, 0}, Point{50, 50}, Point{99, 99}})
        EXPECT_EQ(windowPixel(view().window, p.x, p.y), pixel(p.x, p.y));
}

TEST_F(HanziViewTest, CollidingStartsMoveTheLaterMarkerAlongItsStroke) {
    createReviewView(host, 8, 8, hanzi_fixture::kPerson, 1);
    std::vector<TextRun> runs = surfaceTextRuns(view().surface);
    auto find = [&](const char16_t* text) {
        for (const TextRun& r : runs)
            if (r.text == text) return Point{r.rect.left, r.rect.top};
        return Point{-1, -1};
    };
    // Stroke 0 starts at (49, 13) in view pixels; stroke 1 at (50, 13), within
    // 4 pixels of it, so its marker moves by 2.15 x (its third point (52, 19)
    // - (49, 13)), truncated toward zero: (6, 12).
    EXPECT_EQ(find(u"1").x, 49 - 2);
    EXPECT_EQ(find(u"1").y, 13 - 4);
    EXPECT_EQ(find(u"2").x, 56 - 2);
    EXPECT_EQ(find(u"2").y, 25 - 4);
}

TEST_F(HanziViewTest, TwoDigitNumbersStartTwoPixelsFurtherLeft) {
    struct Case {
        MarkerVariant variant;
        int top;
    };
    for (Case c : {Case{MarkerVariant::Review, 4}, Case{MarkerVariant::Practice, 4}, Case{MarkerVariant::StrokeOrder, 7}}) {
        Surface* s = createSurface(60, 30);
        drawMarker(s, c.variant, Point{15, 15}, 7, 0x800000);
        drawMarker(s, c.variant, Point{45, 15}, 12, 0x800000);
        std::vector<TextRun> runs = surfaceTextRuns(s);
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].rect.left, 13);
        EXPECT_EQ(runs[1].rect.left, 41);
        EXPECT_EQ(runs[0].rect.top, 15 - c.top);
        EXPECT_EQ(runs[1].text, u"12");
        deleteSurface(s);
    }
}

// Markers of one and two digits in the three variants, a small skeleton in
// the review form and in the practice form with its arrows and numbers, and
// the stroke-order view's form, side by side on one picture.
TEST_F(HanziViewTest, MarkersAndSkeletonsMatchTheirGoldenPixels) {
    Surface* picture = createSurface(460, 150);
    fillRect(picture, rectFromSize(0, 0, 460, 150), 0xE0E0E0);
    const MarkerVariant variants[] = {MarkerVariant::Review, MarkerVariant::Practice, MarkerVariant::StrokeOrder};
    for (int v = 0; v < 3; ++v) {
        drawMarker(picture, variants[v], Point{12 + 22 * v, 12}, 3, 0x800000);
        drawMarker(picture, variants[v], Point{12 + 22 * v, 34}, 14, 0xA80000);
    }
    auto drawView = [&](ViewKind kind, int id, int x, int y, auto draw) {
        HanziView v;
        v.kind = kind;
        v.size = viewSize(kind);
        v.surface = createSurface(v.size, v.size);
        v.buffer = makeStrokeBuffer(viewStrokeCapacity(kind));
        loadViewStrokes(v, id);
        draw(v);
        blit(picture, x, y, v.size, v.size, v.surface, 0, 0);
        deleteSurface(v.surface);
    };
    drawView(ViewKind::Review, hanzi_fixture::kPerson, 72, 25,
             [](HanziView& v) { drawSkeleton(v, kGrey, 8, 0, 0, 1, 0, -1); });
    drawView(ViewKind::Practice, hanzi_fixture::kPerson, 176, 10,
             [](HanziView& v) { drawSkeleton(v, 0x0000C0, 6, 1, 1, 1, 0, -1); });
    drawView(ViewKind::StrokeOrder, hanzi_fixture::kPerson, 310, 0, [](HanziView& v) { drawOrderSkeleton(v, 2); });
    std::vector<std::uint32_t> pixels = surfacePixels(picture);
    expectMatchesGolden(pixels, 460, 150, "markers_and_skeletons");
    deleteSurface(picture);
}

TEST_F(HanziViewTest, AnimationStepsAtItsExactTimes) {
    createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
    startAnimating();
    // 0: the glyph gives way to the grey skeleton; the button is held.
    EXPECT_EQ(pixel(45, 30), kGrey);
    EXPECT_FALSE(showsText("十"));
    EXPECT_EQ(button.held, 1);
    EXPECT_EQ(button.state, ButtonPressed);
    // 150: the first stroke's marker.
    advanceTo(149);
    EXPECT_EQ(countColour(kFirstMarker, 0xA80000), 0);
    advanceTo(150);
    EXPECT_GT(countColour(kFirstMarker, 0xA80000), 0);
    EXPECT_TRUE(showsText("1"));
    // 550: its arrow, level along the stroke from 6 to 16 pixels.
    advanceTo(549);
    EXPECT_EQ(pixel(45, 30), kGrey);
    advanceTo(550);
    EXPECT_EQ(pixel(45, 30), kWhite);
    // 950: the blue ink begins; the first segment ends on a corner point...
    advanceTo(949);
    EXPECT_EQ(pixel(44, 30), kWhite);
    advanceTo(950);
    EXPECT_EQ(pixel(44, 30), kBlue);
    EXPECT_EQ(pixel(56, 30), kGrey);
    // ... so the next one waits 200 ms, and the stroke's last point 12 ms.
    advanceTo(1149);
    EXPECT_EQ(pixel(56, 30), kGrey);
    advanceTo(1150);
    EXPECT_EQ(pixel(56, 30), kBlue);
    advanceTo(1161);
    EXPECT_EQ(countColour(kSecondMarker, 0xA80000), 0);
    advanceTo(1162);
    EXPECT_GT(countColour(kSecondMarker, 0xA80000), 0);
    // The second stroke: arrow at 1562, ink at 1962, its last point's 12 ms,
    // and the button is released as the thread ends.
    advanceTo(1961);
    EXPECT_EQ(pixel(49, 65), kGrey);
    EXPECT_EQ(button.held, 1);
    advanceTo(1962);
    EXPECT_EQ(pixel(49, 65), kBlue);
    advanceTo(1973);
    EXPECT_EQ(button.held, 1);
    advanceTo(1974);
    EXPECT_EQ(button.held, 0);
    EXPECT_EQ(button.state, ButtonReady);
    EXPECT_EQ(view().animation.running.load(), 0);
    EXPECT_EQ(view().animation.thread, nullptr);
    // The last picture stays.
    std::vector<std::uint32_t> last = surfacePixels(view().surface);
    advance(5000);
    EXPECT_EQ(surfacePixels(view().surface), last);
}

TEST_F(HanziViewTest, ShortStrokesAnimateAsMarkerArrowDotAndWhatSegmentsTheyHave) {
    createReviewView(host, 8, 8, hanzi_fixture::kShortStrokes, 1);
    startAnimating();
    // Stroke 1 (2 points): marker 150, arrow 550, dot and one segment 950, done 962.
    // Stroke 2 (1 point): marker 962, arrow 1362, dot 1762 and nothing to wait for.
    advanceTo(1761);
    const Point dot = toReviewPixels(250, 60);
    EXPECT_NE(pixel(dot.x, dot.y), kBlue);
    EXPECT_EQ(button.held, 1);
    advanceTo(1762);
    EXPECT_EQ(pixel(dot.x, dot.y), kBlue);
    EXPECT_EQ(button.held, 0);
}

// Every way the user-interface thread draws into the view stops the
// animation first, wherever it is; the button is released once, and the
// view then shows what the user-interface thread drew.
TEST_F(HanziViewTest, ShowingDrawingOrClosingStopsTheAnimationMidWay) {
    struct Case {
        const char* name;
        int stopAt;
        void (*stop)();
        bool glyphAfter;
    };
    const Case cases[] = {
        {"numbers off during a marker pause", 300, [] { setShowNumbers(0); }, true},
        {"numbers unchanged during a segment", 1000, [] { setShowNumbers(1); }, false},
        {"another character during the arrow pause", 700, [] { showCharacter(hanzi_fixture::kPerson); }, true},
        {"the same character between two points", 1151, [] { showCharacter(hanzi_fixture::kCross); }, true},
        {"closing the view during a segment", 955, [] { destroyReviewView(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
        startAnimating();
        advanceTo(c.stopAt);
        ASSERT_EQ(button.held, 1);
        c.stop();
        EXPECT_EQ(view().animation.thread, nullptr);
        EXPECT_EQ(button.held, 0);
        EXPECT_EQ(button.state, ButtonReady);
        if (view().surface) {
            EXPECT_EQ(showsGlyph(), c.glyphAfter);
            std::vector<std::uint32_t> after = surfacePixels(view().surface);
            advance(3000);
            EXPECT_EQ(surfacePixels(view().surface), after) << "the thread drew after it was stopped";
        } else {
            advance(3000);
        }
        // Released once: holding the button again is not undone by the old thread.
        setHeld(button, -1);
        advance(100);
        EXPECT_EQ(button.held, 1);
        setHeld(button, 0);
        destroyReviewView();
    }
}

TEST_F(HanziViewTest, AStoppedAnimationsLateEndDoesNotReleaseTheNextOne) {
    createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
    startAnimating();
    advanceTo(200);
    stopAnimation(view());  // its thread posts its end on the way out
    startAnimating();       // before that message is handled
    pump();
    EXPECT_EQ(button.held, 1);
    EXPECT_NE(view().animation.thread, nullptr);
    EXPECT_EQ(view().animation.running.load(), 1);
    advance(3000);
    EXPECT_EQ(button.held, 0);
}

TEST_F(HanziViewTest, ACharacterOfTwentyOneStrokesNumbersAndAnimatesThemAll) {
    createReviewView(host, 8, 8, hanzi_fixture::kDew, 1);
    EXPECT_TRUE(showsText("21"));
    EXPECT_EQ(view().buffer.strokeCount, 21);
    startAnimating();
    // Per 4-point stroke: 400 + 400 + 3 x 12 ms, after the first 150.
    const int end = 150 + 21 * 836;
    const Point last = toReviewPixels(hanzi_fixture::dewX(20), hanzi_fixture::dewY(20) + 40);
    advanceTo(150 + 20 * 836);  // the last stroke's marker: its skeleton is still grey
    EXPECT_EQ(pixel(last.x, last.y), kGrey);
    advanceTo(end - 1);
    EXPECT_EQ(button.held, 1);
    advanceTo(end);
    EXPECT_EQ(button.held, 0);
    EXPECT_EQ(pixel(last.x, last.y), kBlue);
}

TEST_F(HanziViewTest, AHeldButtonCannotStartASecondAnimation) {
    createReviewView(host, 8, 8, hanzi_fixture::kCross, 1);
    startAnimating();
    Thread* first = view().animation.thread;
    startAnimation(view(), &button);
    EXPECT_EQ(view().animation.thread, first);
    advanceTo(2000);
    EXPECT_EQ(button.held, 0);
}

// The practice view's animation: a width-6 skeleton, dark red ink that starts
// with a dot in its own box, and no stop check between a stroke's arrow and
// its ink. A second Animate while it runs changes nothing.
TEST_F(HanziViewTest, ThePracticeViewAnimatesInDarkRed) {
    registerViewClass("TestPracticeView", Cursor::Cross);
    HanziView practice;
    openHanziView(practice, ViewKind::Practice, "TestPracticeView", host, 8, 8);
    showWindow(practice.window, true);
    loadViewStrokes(practice, hanzi_fixture::kCross);
    const Point p0 = toPracticePixels(100, 100);
    const Point mid = toPracticePixels(125, 100);
    start_ = currentTime();
    startAnimation(practice, &button);
    Thread* running = practice.animation.thread;
    startAnimation(practice, &button);
    EXPECT_EQ(practice.animation.thread, running);
    EXPECT_EQ(getPixel(practice.surface, mid.x, mid.y), kGrey);
    // 6 pixels across, not 8.
    EXPECT_EQ(getPixel(practice.surface, mid.x, mid.y - 3), kGrey);
    EXPECT_EQ(getPixel(practice.surface, mid.x, mid.y + 2), kGrey);
    EXPECT_NE(getPixel(practice.surface, mid.x, mid.y - 4), kGrey);
    EXPECT_NE(getPixel(practice.surface, mid.x, mid.y + 3), kGrey);
    advanceTo(950);
    EXPECT_EQ(getPixel(practice.surface, p0.x, p0.y), Color(0x800000));
    EXPECT_EQ(getPixel(practice.surface, mid.x, mid.y), Color(0x800000));
    advanceTo(1150);
    EXPECT_EQ(button.held, 1);
    stopAnimation(practice);
    EXPECT_EQ(button.held, 0);
    closeHanziView(practice);
}

}  // namespace
