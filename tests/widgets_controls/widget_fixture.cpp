/*
 * Boots the platform on a headless 240 x 320 screen, opens the skin library and creates a striped
 * host window, so that a test can place controls in it, feed them stylus input and look at the
 * resulting pixels. The input helpers queue one event and pump it through the window procedures
 * before they return. Reported events and interface sleeps collect in two process-wide lists,
 * which SetUp() empties for each test. TearDown() takes everything down again in an order that
 * keeps the skins until the window is gone.
 */
#include "widget_fixture.h"

#include <filesystem>

#include "platform/backend.h"
#include "platform/png_image.h"
#include "platform/sound.h"
#include "widgets/drawing_helpers.h"
#include "widgets/exercise_counter.h"
#include "widgets/frame_box.h"
#include "widgets/option_controls.h"
#include "widgets/skin_button.h"

namespace {

constexpr char kHostClass[] = "WidgetTestHost";

// The host is the striped background every window of the program has.
std::intptr_t hostProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        PaintInfo paint = beginPaint(window);
        Rect client = clientRect(window);
        drawStripes(paint.surface, 0, 0, rectWidth(client), rectHeight(client), 1);
        endPaint(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

void recordEvent(std::string_view kind, std::string_view text) {
    reportedEvents().push_back(std::string(kind) + " " + std::string(text));
}

// A modal wait or a short press would take the next script command here;
// the tests drive everything themselves, so a sleep only leaves a trace.
void recordSleep(int milliseconds) { interfaceSleeps().push_back(milliseconds); }

// startPlatform() is handed the address of this object, so it lives at file scope; a local of
// SetUp() would end before the test body runs.
Backend gBackend;

}  // namespace

// The list is built on the first call and outlives the single test, so what a test records stays
// until the next SetUp() clears it.
std::vector<std::string>& reportedEvents() {
    static std::vector<std::string> events;
    return events;
}

std::vector<int>& interfaceSleeps() {
    static std::vector<int> sleeps;
    return sleeps;
}

void WidgetTest::SetUp() {
    // A copy, so that the two recording hooks below replace only this fixture's functions and
    // leave the shared headless backend as it was.
    gBackend = *headlessBackend();
    gBackend.report = recordEvent;
    gBackend.uiSleep = recordSleep;
    setAudioEnabled(false);
    ASSERT_TRUE(startPlatform(&gBackend, Size{240, 320}, u"Widgets"));
    // Cleared after the start, so neither an earlier test nor the start itself leaves entries that
    // a test would count as its own.
    reportedEvents().clear();
    interfaceSleeps().clear();
    skinLibrary_ = openBitmapLibrary(std::string(PENV_APP_DIR) + "/ag.dll");
    ASSERT_NE(skinLibrary_, nullptr) << "ag.dll is drawn by the skin_libraries target";
    registerWindowClass(WindowClass{kHostClass, hostProc, Cursor::Arrow, 0, false, 0});
    // 26 + 294 = 320: the host ends exactly at the bottom of the screen. The pixel loop in
    // expectHostMatchesGolden() relies on the host lying wholly on the screen.
    host = createWindow(kHostClass, u"Widgets", StyleOverlapped | StyleVisible, 0, kHostTop, 240, 294);
    ASSERT_NE(host, Window::None);
    setUpButtonClass(host, skinLibrary_);
    setUpRadioButtonClass(host, skinLibrary_);
    setUpCheckBoxClass(host, skinLibrary_);
    setUpFrameBoxClass(host, skinLibrary_);
    loadPanelCorners(host, skinLibrary_);
    setUpCounterClass();
    pump();
}

void WidgetTest::TearDown() {
    // The host goes first, with the controls in it, while the images they draw with still exist;
    // the library is closed only after the classes have let go of theirs.
    destroyWindow(host);
    releaseButtonClass();
    releaseCheckBoxClass();
    releaseFrameBoxClass();
    releasePanelCorners();
    closeBitmapLibrary(skinLibrary_);
    skinLibrary_ = nullptr;
    stopPlatform();
}

void WidgetTest::pump() {
    Message m;
    // The guard stops after 10000 messages, so a handler that keeps posting new ones cannot hang
    // the test.
    for (int guard = 0; guard < 10000 && peekMessage(m); ++guard) {
        // Quit ends the pump without being dispatched; messages behind it wait for the next
        // pump().
        if (m.msg == Msg::Quit) break;
        translateMessage(m);
        dispatchMessage(m);
    }
}

void WidgetTest::down(int x, int y) {
    inputStylus(Msg::StylusDown, Point{x, y});
    pump();
}

void WidgetTest::move(int x, int y) {
    inputStylus(Msg::StylusMove, Point{x, y});
    pump();
}

void WidgetTest::up(int x, int y) {
    inputStylus(Msg::StylusUp, Point{x, y});
    pump();
}

void WidgetTest::tap(int x, int y) {
    down(x, y);
    up(x, y);
}

void WidgetTest::advance(int ms) {
    // The end is fixed before pumping, so it counts from the moment of the call. The first pump
    // lets waiting messages set their timers before the clock moves.
    const std::int64_t target = currentTime() + ms;
    pump();
    // Goes from event to event instead of jumping, so each handler sees its own due time and
    // timers it sets are considered too. With events due after 30 and 60 ms, advance(100) stops at
    // 30, 60 and 100; one due exactly at the target is still delivered.
    while (virtual_clock::nextEvent() <= target) {
        virtual_clock::advanceTo(virtual_clock::nextEvent());
        pump();
    }
    virtual_clock::advanceTo(target);
    pump();
}

Color WidgetTest::windowPixel(Window window, int x, int y) {
    paintPendingWindows();
    const std::uint32_t* screen = composeScreen();
    Point p = clientToScreen(window, Point{x, y});
    Size size = screenSize();
    // A point off the screen reads as 0, which a test cannot tell from a black pixel.
    if (p.x < 0 || p.y < 0 || p.x >= size.cx || p.y >= size.cy) return 0;
    // Rows lie one after another: point (8, 34) on the 240 pixel wide screen is entry 34 * 240 + 8
    // = 8168. The mask drops the top byte, leaving a plain 0xRRGGBB value.
    return screen[p.y * size.cx + p.x] & 0xFFFFFF;
}

void WidgetTest::expectHostMatchesGolden(const std::string& name) {
    paintPendingWindows();
    const std::uint32_t* screen = composeScreen();
    const Size size = screenSize();
    const Rect r = windowRect(host);
    std::vector<std::uint32_t> actual;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) actual.push_back(screen[y * size.cx + x] & 0xFFFFFF);
    const int w = rectWidth(r), h = rectHeight(r);

    const std::string dir = PENV_GOLDEN_DIR;
    const std::string golden = dir + "/" + name + ".png";
    const std::string error = dir + "/" + name + "_err.png";
    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(writePng(golden, actual.data(), w, h));
        std::printf("created golden image %s\n", golden.c_str());
        return;
    }
    std::vector<std::uint32_t> expected;
    int ew = 0, eh = 0;
    ASSERT_TRUE(readPng(golden, expected, ew, eh)) << golden;
    // The sizes are compared as well, because equal pixel vectors alone would not tell a 2 x 6
    // image from a 3 x 4 one.
    if (ew == w && eh == h && expected == actual) {
        // A match removes the error image an earlier failed run may have left; it is no error if
        // there is none.
        std::filesystem::remove(error);
        return;
    }
    writePng(error, actual.data(), w, h);
    ADD_FAILURE() << name << " differs from its golden image; see " << error;
}
