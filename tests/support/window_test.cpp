/*
 * Puts up a host window with the widget kit and a table of recording functions in place of the
 * main window. SetUp opens the two libraries first, because the kit and the table both take them,
 * and creates the host before either. Requests made through the table end up in one static
 * HostCalls, which the test reads. TearDown takes the pieces down again, the table first and the
 * libraries after the kit that uses them.
 */
#include "tests/support/window_test.h"

#include "platform/sound.h"
#include "platform/surface.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/widget_kit.h"
#include "widgets/window_host.h"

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

void recordOpenExercise(int type) { WindowTest::hostCalls().openExercise.push_back(type); }
void recordSequenceStep() { ++WindowTest::hostCalls().sequenceSteps; }
void recordRefresh() { ++WindowTest::hostCalls().refreshes; }
void recordStatisticsRepaint() { ++WindowTest::hostCalls().statisticsRepaints; }
void recordAppendedRow(std::int32_t id) { WindowTest::hostCalls().appendedRows.push_back(id); }

}  // namespace

void WindowTest::SetUp() {
    // Sounds are reported as events, never played.
    setAudioEnabled(false);
    HeadlessTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here.
    if (HasFatalFailure()) return;
    skinLibrary_ = openBitmapLibrary(std::string(PENV_APP_DIR) + "/ag.dll");
    pictureLibrary_ = openBitmapLibrary(std::string(PENV_APP_DIR) + "/picmain.dll");
    ASSERT_NE(skinLibrary_, nullptr) << "ag.dll is drawn by the skin_libraries target";
    ASSERT_NE(pictureLibrary_, nullptr) << "picmain.dll is drawn by the skin_libraries target";
    registerWindowClass(WindowClass{kHostClass, hostProc, Cursor::Arrow, 0, false, 0});
    host = createWindow(kHostClass, u"Widgets", StyleOverlapped | StyleVisible, 0, kHostTop, 240, kHostHeight);
    ASSERT_NE(host, Window::None);
    setUpWidgetKit(host, skinLibrary_, pictureLibrary_);
    // The record is static and outlives a test, so the counts of the one before are cleared here.
    hostCalls() = HostCalls{};
    host::install(host::Table{host, skinLibrary_, pictureLibrary_, recordOpenExercise, recordSequenceStep,
                              recordRefresh, recordStatisticsRepaint, recordAppendedRow});
    pump();
}

WindowTest::HostCalls& WindowTest::hostCalls() {
    static HostCalls calls;
    return calls;
}

void WindowTest::TearDown() {
    // The empty table goes in before the window is destroyed, so that nothing run by the
    // destruction is recorded.
    host::install(host::Table{});
    // There is no host when SetUp stopped early, for example at a library that did not open.
    if (host != Window::None) destroyWindow(host);
    releaseWidgetKit();
    closeBitmapLibrary(skinLibrary_);
    closeBitmapLibrary(pictureLibrary_);
    skinLibrary_ = pictureLibrary_ = nullptr;
    HeadlessTest::TearDown();
}
