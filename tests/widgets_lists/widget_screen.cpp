/*
 * Gives list and drop-down tests a headless screen with a striped host window, input helpers, a
 * virtual clock and pixel comparisons. Each stylus or key event is queued and pumped on its own,
 * so its effects are there when the helper returns. The pixel functions paint pending windows
 * first and then read the composed screen, so they work in screen coordinates, not the host's.
 */
#include "widget_screen.h"

#include <filesystem>

#include "platform/png_image.h"
#include "widgets/drawing_helpers.h"
#include "widgets/drop_down_box.h"
#include "widgets/list_view.h"

namespace {

constexpr char kHostClass[] = "WidgetTestHost";

std::intptr_t hostProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        PaintInfo paint = beginPaint(window);
        Rect client = clientRect(window);
        drawStripes(paint.surface, 0, 0, client.right, client.bottom, 1);
        endPaint(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

}  // namespace

void WidgetScreen::SetUp() {
    ASSERT_TRUE(startPlatform(headlessBackend(), Size{240, 320}, u"Widgets"));
    skins = openBitmapLibrary(std::string(PENV_APP_DIR) + "/ag.dll");
    ASSERT_NE(skins, nullptr);
    registerWindowClass(WindowClass{kHostClass, hostProc, Cursor::Arrow, 0, false, 0xFFFFFF});
    host = createWindow(kHostClass, u"Widgets", StyleOverlapped | StyleVisible, 0, 26, 240, 268);
    ASSERT_NE(host, Window::None);
    setUpListViewClasses(host, skins);
    setUpDropDownClasses(host, skins);
    pump();
}

void WidgetScreen::TearDown() {
    // The window goes before the classes, and the classes before the library their images come
    // from.
    destroyWindow(host);
    releaseListViewClasses();
    releaseDropDownClasses();
    closeBitmapLibrary(skins);
    stopPlatform();
}

void WidgetScreen::pump() {
    Message m;
    // At most 10000 messages are handled in one call, so an endless chain of messages ends the
    // pump instead of hanging the test.
    for (int guard = 0; guard < 10000 && peekMessage(m); ++guard) {
        translateMessage(m);
        dispatchMessage(m);
    }
}

void WidgetScreen::down(int x, int y) {
    inputStylus(Msg::StylusDown, Point{x, y});
    pump();
}

void WidgetScreen::move(int x, int y) {
    inputStylus(Msg::StylusMove, Point{x, y});
    pump();
}

void WidgetScreen::up(int x, int y) {
    inputStylus(Msg::StylusUp, Point{x, y});
    pump();
}

void WidgetScreen::tap(int x, int y) {
    // down() delivers the press before up() queues the release, so the two never wait in the queue
    // together.
    down(x, y);
    up(x, y);
}

void WidgetScreen::key(int code, int modifiers) {
    keyDown(code, modifiers);
    keyUp(code, modifiers);
}

void WidgetScreen::keyDown(int code, int modifiers) {
    inputKey(Msg::KeyDown, code, modifiers);
    pump();
}

void WidgetScreen::keyUp(int code, int modifiers) {
    inputKey(Msg::KeyUp, code, modifiers);
    pump();
}

void WidgetScreen::advance(int milliseconds) {
    std::int64_t end = currentTime() + milliseconds;
    // The next event is asked for again after each pump, so timers set by a handler count if they
    // fall due in time. With events due after 100 and 250 ms, advance(250) stops at both, as the
    // end itself is included.
    while (virtual_clock::nextEvent() <= end) {
        virtual_clock::advanceTo(virtual_clock::nextEvent());
        pump();
    }
    // Covers the rest of the time after the last event, or all of it when none was due.
    virtual_clock::advanceTo(end);
    pump();
}

Color WidgetScreen::screenPixel(int x, int y) {
    paintPendingWindows();
    const std::uint32_t* pixels = composeScreen();
    // The point must lie on the screen, as x and y go straight into the index. The mask leaves the
    // colour without its top byte.
    return pixels[y * screenSize().cx + x] & 0xFFFFFF;
}

// The rectangle is in screen coordinates and must lie within the screen. For one from (10, 30) to
// (50, 60) the shot has 40 x 30 = 1200 pixels, and its pixel (1, 1) comes from screen entry 31 *
// 240 + 11 = 7451.
void WidgetScreen::expectGolden(const std::string& name, const Rect& r) {
    paintPendingWindows();
    const std::uint32_t* pixels = composeScreen();
    int width = rectWidth(r);
    int height = rectHeight(r);
    std::vector<std::uint32_t> shot(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot[std::size_t(y) * width + x] = pixels[(r.top + y) * screenSize().cx + r.left + x] & 0xFFFFFF;
    std::string golden = std::string(PENV_GOLDEN_DIR) + "/" + name + ".png";
    std::string error = std::string(PENV_GOLDEN_DIR) + "/" + name + "_err.png";
    // The first run has nothing to compare with: it saves the shot as the golden image and passes,
    // so a new image has to be looked at by eye.
    if (!std::filesystem::exists(golden)) {
        std::filesystem::create_directories(PENV_GOLDEN_DIR);
        ASSERT_TRUE(writePng(golden, shot.data(), width, height));
        std::printf("created golden image %s\n", golden.c_str());
        return;
    }
    std::vector<std::uint32_t> expected;
    int goldenWidth = 0, goldenHeight = 0;
    ASSERT_TRUE(readPng(golden, expected, goldenWidth, goldenHeight)) << golden;
    if (goldenWidth == width && goldenHeight == height && expected == shot) {
        // Drops the error image of an earlier mismatch, so one that remains belongs to a test that
        // still differs.
        std::filesystem::remove(error);
        return;
    }
    writePng(error, shot.data(), width, height);
    // Records the failure without leaving the test, so later checks still run.
    ADD_FAILURE() << name << " differs from its golden image; see " << error;
}

Point onScreen(Window window, int x, int y) { return clientToScreen(window, Point{x, y}); }
