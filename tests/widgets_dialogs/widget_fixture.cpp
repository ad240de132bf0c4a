/*
 * Sets up a headless screen with a striped host window and the images and classes that edit boxes,
 * title bars and hanzi displays need, then drives single controls through the platform's input
 * queue. Each input helper queues its whole gesture and pumps once at the end; settle() also
 * paints what is still pending.
 */
#include "widget_fixture.h"

#include "widgets/drawing_helpers.h"
#include "widgets/edit_box.h"
#include "widgets/hanzi_display.h"
#include "widgets/title_bar.h"

namespace {

std::intptr_t hostProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        PaintInfo paint = beginPaint(window);
        Rect r = clientRect(window);
        drawStripes(paint.surface, 0, 0, r.right, r.bottom, 1);
        endPaint(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

}  // namespace

void WidgetTest::SetUp() {
    ASSERT_TRUE(startPlatform(headlessBackend(), Size{240, 320}, u"Widget test"));
    skins = openBitmapLibrary(std::string(PENV_APP_DIR) + "/ag.dll");
    ASSERT_NE(skins, nullptr);
    registerWindowClass(WindowClass{"WidgetTestHost", hostProc, Cursor::Arrow, 0, false, 0});
    host = createWindow("WidgetTestHost", u"Widget test", StyleVisible, 0, 26, 240, 268);
    setUpEditBoxClass(host, skins);
    loadPanelCorners(host, skins);
    loadTitleBarImages(host, skins);
    setUpHanziDisplayClass(host, skins);
    pump();
}

void WidgetTest::TearDown() {
    // The host is destroyed before the images are released and the library they were loaded from
    // is closed.
    destroyWindow(host);
    releaseTitleBarImages();
    releasePanelCorners();
    closeBitmapLibrary(skins);
    stopPlatform();
}

void WidgetTest::pump() {
    Message m;
    // Bounded, so messages that keep producing new ones cannot loop forever.
    for (int guard = 0; guard < 10000 && peekMessage(m); ++guard) {
        translateMessage(m);
        dispatchMessage(m);
    }
}

void WidgetTest::tap(int screenX, int screenY) {
    // Press and release are both queued before anything is delivered, so a handler that runs its
    // own message loop during the press can find the release waiting.
    inputStylus(Msg::StylusDown, Point{screenX, screenY});
    inputStylus(Msg::StylusUp, Point{screenX, screenY});
    pump();
}

void WidgetTest::typeText(std::u16string_view text) {
    // Goes by UTF-16 unit: a character outside the basic plane arrives as two inputs, one for each
    // surrogate.
    for (char16_t unit : text) inputChar(unit);
    pump();
}

void WidgetTest::key(int code, int modifiers) {
    inputKey(Msg::KeyDown, code, modifiers);
    inputKey(Msg::KeyUp, code, modifiers);
    pump();
}

void WidgetTest::settle() {
    pump();
    paintPendingWindows();
}
