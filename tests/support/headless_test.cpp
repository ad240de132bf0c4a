/*
 * Drives the platform inside the test's own process. Input methods hand an event to the platform
 * and then pump, so its handlers have run when they return. Time moves in advance(), and the pixel
 * readers paint pending windows before they compose the screen.
 */
#include "tests/support/headless_test.h"

#include "platform/inspect.h"
#include "platform/surface.h"
#include "tests/support/golden_image.h"

namespace {

void recordEvent(std::string_view kind, std::string_view text) {
    reportedEvents().push_back(std::string(kind) + " " + std::string(text));
}

void recordSleep(int milliseconds) { interfaceSleeps().push_back(milliseconds); }

// Static because testBackend hands out its address, which must outlive that call.
Backend gRecordingBackend;

}  // namespace

std::vector<std::string>& reportedEvents() {
    static std::vector<std::string> events;
    return events;
}

std::vector<int>& interfaceSleeps() {
    static std::vector<int> sleeps;
    return sleeps;
}

// Starts from a fresh copy of the headless backend and replaces just the two recording hooks. With
// useScriptBackend the unmodified backend is returned, so the cleared records stay empty.
const Backend* HeadlessTest::testBackend() {
    gRecordingBackend = *headlessBackend();
    gRecordingBackend.report = recordEvent;
    gRecordingBackend.uiSleep = recordSleep;
    reportedEvents().clear();
    interfaceSleeps().clear();
    return useScriptBackend ? headlessBackend() : &gRecordingBackend;
}

void HeadlessTest::SetUp() { ASSERT_TRUE(startPlatform(testBackend(), Size{240, 320}, u"Test")); }

void HeadlessTest::TearDown() { stopPlatform(); }

void HeadlessTest::pump() {
    Message m;
    // The limit keeps handlers that post a new message for each one they receive from hanging the
    // test. It is tested before peekMessage, so no message is taken and then dropped when it is
    // reached.
    for (int guard = 0; guard < 10000 && peekMessage(m); ++guard) {
        if (m.msg == Msg::Quit) break;
        translateMessage(m);
        dispatchMessage(m);
    }
}

void HeadlessTest::down(int x, int y) {
    inputStylus(Msg::StylusDown, Point{x, y});
    pump();
}

void HeadlessTest::move(int x, int y) {
    inputStylus(Msg::StylusMove, Point{x, y});
    pump();
}

void HeadlessTest::up(int x, int y) {
    inputStylus(Msg::StylusUp, Point{x, y});
    pump();
}

void HeadlessTest::tap(int x, int y) {
    down(x, y);
    up(x, y);
}

void HeadlessTest::drag(int fromX, int fromY, int toX, int toY) {
    down(fromX, fromY);
    move(toX, toY);
    up(toX, toY);
}

void HeadlessTest::wheel(int x, int y, int notches) {
    inputWheel(Point{x, y}, notches);
    pump();
}

void HeadlessTest::key(int code, int modifiers) {
    keyDown(code, modifiers);
    keyUp(code, modifiers);
}

void HeadlessTest::keyDown(int code, int modifiers) {
    inputKey(Msg::KeyDown, code, modifiers);
    pump();
}

void HeadlessTest::keyUp(int code, int modifiers) {
    inputKey(Msg::KeyUp, code, modifiers);
    pump();
}

void HeadlessTest::typeText(std::u16string_view text) {
    // All units are queued before the first is delivered, unlike separate key() calls.
    for (char16_t unit : text) inputChar(unit);
    pump();
}

void HeadlessTest::advance(int ms) {
    const std::int64_t target = currentTime() + ms;
    pump();
    // Stops at each due time instead of jumping to the end, so handlers see the time they were due
    // and can set further timers within the span. From 0 with events due at 40 and 80,
    // advance(100) stops at 40, 80 and 100; an event due exactly at the target is still delivered.
    while (virtual_clock::nextEvent() <= target) {
        virtual_clock::advanceTo(virtual_clock::nextEvent());
        pump();
    }
    virtual_clock::advanceTo(target);
    pump();
}

void HeadlessTest::settle() {
    pump();
    paintPendingWindows();
}

Point HeadlessTest::onScreen(Window window, int x, int y) { return clientToScreen(window, Point{x, y}); }

Color HeadlessTest::windowPixel(Window window, int x, int y) {
    paintPendingWindows();
    const std::uint32_t* screen = composeScreen();
    Point p = onScreen(window, x, y);
    Size size = screenSize();
    // The 0 returned here looks the same as a black pixel.
    if (p.x < 0 || p.y < 0 || p.x >= size.cx || p.y >= size.cy) return 0;
    return screen[p.y * size.cx + p.x] & 0xFFFFFF;
}

void HeadlessTest::expectWindowMatchesGolden(Window window, const std::string& name) {
    paintPendingWindows();
    const std::uint32_t* screen = composeScreen();
    const Size size = screenSize();
    const Rect r = windowRect(window);
    std::vector<std::uint32_t> pixels;
    // The window must lie wholly on the screen, as these indexes are not checked. The mask clears
    // the top byte, which the golden comparison would otherwise count.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(screen[y * size.cx + x] & 0xFFFFFF);
    expectMatchesGolden(pixels, rectWidth(r), rectHeight(r), name);
}
