// The window system: input routing, capture, focus, enabling, z-order,
// timers on the virtual clock, painting, re-entrant pumps and destruction.
#include <gtest/gtest.h>

#include "platform/core/surface_internal.h"
#include "platform/inspect.h"
#include "platform/resources.h"
#include "platform/threads.h"
#include "platform_fixture.h"
#include "shell/program_resources.h"

namespace {

class WindowSystem : public PlatformTest {};

int countOf(const std::vector<Logged>& log, Window w) {
    int n = 0;
    for (const Logged& l : log) n += l.window == w;
    return n;
}

}  // namespace

TEST_F(WindowSystem, StylusGoesToTheFrontWindowInClientCoordinates) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window child = makeWindow(StyleChild, 10, 20, 50, 30, main);
    pump();
    clearLog();
    tap(15, 50);  // inside the child: (5, 4) of its client area
    std::vector<Logged> downs = logged(Msg::StylusDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].window, child);
    EXPECT_EQ(stylusX(downs[0].b), 5);
    EXPECT_EQ(stylusY(downs[0].b), 4);
    tap(100, 100);
    EXPECT_EQ(logged(Msg::StylusDown).back().window, main);
}

TEST_F(WindowSystem, CaptureTakesEveryStylusEventUntilReleased) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window a = makeWindow(StyleChild, 0, 0, 50, 50, main);
    Window b = makeWindow(StyleChild, 100, 0, 50, 50, main);
    pump();
    setCapture(a);
    clearLog();
    inputStylus(Msg::StylusMove, Point{120, 40});  // over b
    pump();
    ASSERT_EQ(logged(Msg::StylusMove).size(), 1u);
    EXPECT_EQ(logged(Msg::StylusMove)[0].window, a);
    EXPECT_EQ(stylusX(logged(Msg::StylusMove)[0].b), 120);  // a's coordinates, outside a
    releaseCapture();
    EXPECT_EQ(logged(Msg::CaptureChanged).size(), 1u);
    inputStylus(Msg::StylusMove, Point{120, 40});
    pump();
    EXPECT_EQ(logged(Msg::StylusMove).back().window, b);
}

TEST_F(WindowSystem, AContactsMovesAndLiftGoOnlyToTheWindowItCameDownOn) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window a = makeWindow(StyleChild, 0, 0, 50, 50, main);
    Window b = makeWindow(StyleChild, 100, 0, 50, 50, main);
    pump();
    // Where the stylus comes down, where it moves and lifts, and which
    // window gets the move and the lift (None: no window does).
    struct Case {
        Point down, move, up;
        Window gets;
    } cases[] = {
        {{20, 40}, {120, 40}, {120, 40}, Window::None},  // down on a, lifted over b
        {{20, 40}, {120, 40}, {30, 40}, a},              // slid over b and back onto a
        {{200, 200}, {120, 40}, {120, 40}, Window::None},  // down on the main window, lifted over b
        {{120, 40}, {125, 45}, {130, 40}, b},            // all on b
    };
    for (const Case& c : cases) {
        clearLog();
        inputStylus(Msg::StylusDown, Point{c.down.x, c.down.y});
        inputStylus(Msg::StylusMove, Point{c.move.x, c.move.y});
        inputStylus(Msg::StylusUp, Point{c.up.x, c.up.y});
        pump();
        std::vector<Logged> ups = logged(Msg::StylusUp);
        if (c.gets == Window::None) {
            EXPECT_TRUE(ups.empty()) << c.down.x << " " << c.up.x;
        } else {
            ASSERT_EQ(ups.size(), 1u) << c.down.x << " " << c.up.x;
            EXPECT_EQ(ups[0].window, c.gets);
        }
        for (const Logged& m : logged(Msg::StylusMove))
            EXPECT_EQ(m.window, c.gets == Window::None ? logged(Msg::StylusDown)[0].window : c.gets);
    }
    // A capture still takes the lift wherever it lands.
    clearLog();
    inputStylus(Msg::StylusDown, Point{20, 40});
    pump();
    setCapture(b);
    inputStylus(Msg::StylusUp, Point{20, 40});
    pump();
    ASSERT_EQ(logged(Msg::StylusUp).size(), 1u);
    EXPECT_EQ(logged(Msg::StylusUp)[0].window, b);
    releaseCapture();
}

TEST_F(WindowSystem, FocusHandOffSendsKillFocusThenSetFocus) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window a = makeWindow(StyleChild, 0, 0, 50, 50, main);
    Window b = makeWindow(StyleChild, 60, 0, 50, 50, main);
    setFocus(a);
    clearLog();
    EXPECT_EQ(setFocus(b), a);
    ASSERT_EQ(messageLog().size(), 2u);
    EXPECT_EQ(messageLog()[0].window, a);
    EXPECT_EQ(messageLog()[0].msg, Msg::KillFocus);
    EXPECT_EQ(messageLog()[0].a, windowValue(b));
    EXPECT_EQ(messageLog()[1].window, b);
    EXPECT_EQ(messageLog()[1].msg, Msg::SetFocus);
    EXPECT_EQ(messageLog()[1].a, windowValue(a));
    // Keys go to the focus window.
    inputKey(Msg::KeyDown, KeyUp, 0);
    pump();
    EXPECT_EQ(logged(Msg::KeyDown).back().window, b);
    // Destroying the focus window leaves no focus and sends nothing to it.
    destroyWindow(b);
    EXPECT_EQ(focusWindow(), Window::None);
}

TEST_F(WindowSystem, DisabledWindowsAndTheirChildrenGetNoInput) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window child = makeWindow(StyleChild, 0, 0, 100, 100, main);
    setFocus(child);
    pump();
    enableWindow(main, false);
    clearLog();
    tap(10, 40);
    inputKey(Msg::KeyDown, KeyEnter, 0);
    pump();
    EXPECT_TRUE(logged(Msg::StylusDown).empty());
    EXPECT_TRUE(logged(Msg::KeyDown).empty());
    EXPECT_TRUE(isWindowEnabled(child));
    EXPECT_FALSE(acceptsInput(child));
    enableWindow(main, true);
    tap(10, 40);
    EXPECT_EQ(logged(Msg::StylusDown).size(), 1u);
    EXPECT_EQ(logged(Msg::Enable).size(), 1u);
}

TEST_F(WindowSystem, PopUpsStayAboveTheirOwnerAndTopmostChildrenAboveSiblings) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window popup = makeWindow(StylePopup, 0, 26, 240, 268, main);
    EXPECT_EQ(windowFromPoint(Point{50, 100}), popup);
    bringWindowToTop(main);
    EXPECT_EQ(windowFromPoint(Point{50, 100}), popup);
    EXPECT_EQ(ownerWindow(popup), main);
    EXPECT_EQ(foregroundWindow(), popup);

    Window topmost = makeWindow(StyleChild | StyleTopmost, 0, 0, 50, 22, popup);
    Window later = makeWindow(StyleChild, 0, 0, 100, 100, popup);
    EXPECT_EQ(windowFromPoint(Point{10, 30}), topmost);
    bringWindowToTop(later);
    EXPECT_EQ(windowFromPoint(Point{10, 30}), topmost);
    EXPECT_EQ(windowFromPoint(Point{80, 30}), later);
    // Destroying the owner destroys the pop-up with it.
    destroyWindow(main);
    EXPECT_FALSE(isWindow(popup));
    EXPECT_FALSE(isWindow(topmost));
}

TEST_F(WindowSystem, WindowRegionShapesDrawingAndHits) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window inner = makeWindow(StyleChild, 20, 20, 100, 50, main);
    Window frame = makeWindow(StyleChild, 10, 10, 220, 75, main);
    Region shape = regionSubtractRect(regionFromRect(Rect{0, 0, 220, 75}), Rect{6, 10, 214, 69});
    setWindowRegion(frame, &shape);
    EXPECT_EQ(windowFromPoint(Point{12, 50}), frame);   // on the frame's edge
    EXPECT_EQ(windowFromPoint(Point{40, 70}), inner);   // through the hole
    fillRect(windowSurface(frame), clientRect(frame), 0x000080);
    const std::uint32_t* screen = composeScreen();
    EXPECT_EQ(screen[std::size_t(26 + 12) * 240 + 12], 0x000080u);
    EXPECT_EQ(screen[std::size_t(26 + 50) * 240 + 40], 0xFFFFFFu);
}

TEST_F(WindowSystem, InvalidateDoesNotEraseAndPaintsOnlyWhatWasInvalid) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    pump();
    fillRect(windowSurface(main), Rect{0, 0, 240, 268}, 0xFF0000);
    Rect part{10, 10, 20, 20};
    invalidateRect(main, &part);
    clearLog();
    pump();
    ASSERT_EQ(logged(Msg::Paint).size(), 1u);
    // The recording class paints nothing: the old pixels stay.
    EXPECT_EQ(composeScreen()[std::size_t(26 + 15) * 240 + 15], 0xFF0000u);
    PaintInfo info;
    invalidateRect(main, &part);
    auto painter = [](Window w, Msg msg, std::intptr_t a, std::intptr_t b) -> std::intptr_t {
        if (msg != Msg::Paint) return recordingProc(w, msg, a, b);
        PaintInfo paint = beginPaint(w);
        fillRect(paint.surface, clientRect(w), 0x00FF00);  // clipped to what needs painting
        endPaint(w);
        return 0;
    };
    setWindowProcedure(main, painter);
    updateWindow(main);
    const std::uint32_t* screen = composeScreen();
    EXPECT_EQ(screen[std::size_t(26 + 15) * 240 + 15], 0x00FF00u);
    EXPECT_EQ(screen[std::size_t(26 + 30) * 240 + 30], 0xFF0000u);
    (void)info;
}

TEST_F(WindowSystem, TimersRunOnTheVirtualClock) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    pump();
    clearLog();
    setTimer(main, 7, 1500);
    static int callbackCalls = 0;
    callbackCalls = 0;
    setTimer(main, 8, 400, [](Window, std::uintptr_t id) { callbackCalls += id == 8; });
    virtual_clock::advanceTo(1499);
    pump();
    EXPECT_TRUE(logged(Msg::Timer).empty());
    EXPECT_EQ(callbackCalls, 1);  // 400 ms, and one late tick for 800 and 1200 together
    virtual_clock::advanceTo(1500);
    pump();
    ASSERT_EQ(logged(Msg::Timer).size(), 1u);
    EXPECT_EQ(logged(Msg::Timer)[0].a, 7);
    virtual_clock::advanceTo(5000);
    pump();
    EXPECT_EQ(logged(Msg::Timer).size(), 2u);  // late: fires once
    killTimer(main, 7);
    virtual_clock::advanceTo(9000);
    pump();
    EXPECT_EQ(logged(Msg::Timer).size(), 2u);
    EXPECT_EQ(virtual_clock::nextEvent(), 9400);
    destroyWindow(main);
    EXPECT_EQ(virtual_clock::nextEvent(), INT64_MAX);  // timers die with their window
}

TEST_F(WindowSystem, ModalPumpInsideAHandlerDeliversWhatArrivesMeanwhile) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    pump();
    static bool answered = false;
    static int nestedDepth = 0;
    answered = false;
    auto modal = [](Window w, Msg msg, std::intptr_t a, std::intptr_t b) -> std::intptr_t {
        if (msg == userMessage(1)) {
            // A message box: wait while pumping until the answer comes.
            ++nestedDepth;
            Message m;
            for (int rounds = 0; !answered && rounds < 100; ++rounds) {
                while (peekMessage(m)) {
                    translateMessage(m);
                    dispatchMessage(m);
                }
                if (rounds == 0) postMessage(w, userMessage(2), 0, 0);
            }
            --nestedDepth;
            return answered ? 2 : 0;
        }
        if (msg == userMessage(2)) {
            answered = nestedDepth == 1;
            return 0;
        }
        return recordingProc(w, msg, a, b);
    };
    setWindowProcedure(main, modal);
    inputStylus(Msg::StylusDown, Point{5, 40});  // queued before the modal loop starts
    EXPECT_EQ(sendMessage(main, userMessage(1)), 2);
    EXPECT_TRUE(answered);
    EXPECT_EQ(logged(Msg::StylusDown).size(), 1u);
}

TEST_F(WindowSystem, DestroyDuringAClickActionStopsEverythingForThatWindow) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    auto selfDestroying = [](Window w, Msg msg, std::intptr_t a, std::intptr_t b) -> std::intptr_t {
        std::intptr_t r = recordingProc(w, msg, a, b);
        if (msg == Msg::StylusUp) destroyWindow(w);  // the click action closes the window
        return r;
    };
    Window button = makeWindow(StyleChild, 10, 10, 60, 22, main);
    Window inside = makeWindow(StyleChild, 2, 2, 10, 10, button);
    setWindowProcedure(button, selfDestroying);
    setTimer(button, 1, 10);
    setCapture(button);
    pump();
    clearLog();
    inputStylus(Msg::StylusDown, Point{20, 40});
    inputStylus(Msg::StylusUp, Point{20, 40});
    inputStylus(Msg::StylusMove, Point{20, 40});
    postMessage(button, userMessage(5), 0, 0);
    pump();
    EXPECT_FALSE(isWindow(button));
    EXPECT_FALSE(isWindow(inside));
    EXPECT_EQ(captureWindow(), Window::None);
    // Destroy went to the button first, then to its child; nothing after.
    std::vector<Logged> destroys = logged(Msg::Destroy);
    ASSERT_EQ(destroys.size(), 2u);
    EXPECT_EQ(destroys[0].window, button);
    EXPECT_EQ(destroys[1].window, inside);
    std::vector<Logged> forButton = loggedFor(button);
    EXPECT_EQ(forButton.back().msg, Msg::Destroy);
    EXPECT_EQ(countOf(logged(Msg::StylusMove), main), 1);  // the later move reached the window below
    virtual_clock::advanceTo(1000);
    pump();
    EXPECT_TRUE(logged(Msg::Timer).empty());
}

TEST_F(WindowSystem, AcceleratorsAndCharacterTranslation) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    pump();
    clearLog();
    installProgramResources();  // the program's shortcut keys, table 3
    const AcceleratorTable* table = loadAccelerators(3);
    ASSERT_NE(table, nullptr);
    inputKey(Msg::KeyDown, 'A', ModControl);
    inputKey(Msg::KeyDown, 'Q', ModControl);
    inputKey(Msg::KeyDown, 'A', 0);
    inputKey(Msg::KeyDown, KeyEnter, 0);
    inputChar(u'x');
    Message m;
    while (peekMessage(m)) {
        if (!translateAccelerator(main, table, m)) {
            translateMessage(m);
            dispatchMessage(m);
        }
    }
    std::vector<Logged> commands = logged(Msg::Command);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commandId(commands[0].a), 41001);
    EXPECT_EQ(commandId(commands[1].a), 1);
    std::vector<Logged> chars = logged(Msg::Char);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].a, 13);
    EXPECT_EQ(chars[1].a, u'x');
    EXPECT_EQ(logged(Msg::KeyDown).size(), 2u);  // the accelerators' keys were taken
}

TEST_F(WindowSystem, FindWindowAndForeground) {
    registerWindowClass(WindowClass{"Other", recordingProc, Cursor::Arrow, 0, false, 0});
    Window a = createWindow(kRecordingClass, u"Penvesta Chinese (Traditional)", StyleVisible, kUseDefault, kUseDefault,
                            kUseDefault, kUseDefault);
    Window b = createWindow("Other", u"Penvesta Chinese (Traditional)", StyleVisible, 0, 26, 240, 100);
    EXPECT_EQ(findWindow(kRecordingClass, u"Penvesta Chinese (Traditional)"), a);
    EXPECT_EQ(findWindow("Other", u"Penvesta Chinese (Traditional)"), b);
    EXPECT_EQ(findWindow(kRecordingClass, u"Penvesta"), Window::None);
    EXPECT_TRUE(rectsEqual(windowRect(a), Rect{0, 26, 240, 320}));  // the default: below the title bar
    EXPECT_EQ(foregroundWindow(), b);
    setForegroundWindow(a);
    EXPECT_EQ(foregroundWindow(), a);
    EXPECT_EQ(windowFromPoint(Point{10, 50}), a);
    EXPECT_TRUE(rectsEqual(workArea(), Rect{0, 26, 240, 294}));
}

TEST_F(WindowSystem, ShownTextsLeaveOutWhatIsCovered) {
    Window main = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Surface* s = windowSurface(main);
    textOut(s, 10, 10, u"Learning List:");
    textOut(s, 10, 200, u"Completed:");
    EXPECT_TRUE(windowShowsText(main, u"  Learning   List: "));
    Window cover = makeWindow(StylePopup, 0, 26, 240, 150, main);
    EXPECT_FALSE(windowShowsText(main, u"Learning List:"));
    EXPECT_TRUE(windowShowsText(main, u"Completed:"));
    showWindow(cover, false);
    EXPECT_TRUE(windowShowsText(main, u"Learning List:"));
    std::vector<ShownText> texts = shownTexts(main);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect.left, 10);
}

TEST_F(WindowSystem, TouchingAWindowBringsItsTopLevelWindowForward) {
    Window back = makeWindow(StyleOverlapped, 0, 26, 240, 268);
    Window front = makeWindow(StyleOverlapped, 0, 26, 240, 100);
    Window child = makeWindow(StyleChild, 0, 150, 50, 50, back);
    ASSERT_EQ(foregroundWindow(), front);
    clearLog();
    tap(10, 26 + 160);
    EXPECT_EQ(logged(Msg::StylusDown).at(0).window, child);
    EXPECT_EQ(foregroundWindow(), back);
    EXPECT_EQ(windowFromPoint(Point{10, 40}), back);
    std::vector<Logged> activations = logged(Msg::Activate);
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].window, front);
    EXPECT_EQ(activations[0].a, 0);
    EXPECT_EQ(activations[1].window, back);
    EXPECT_EQ(activations[1].a, 1);
}

TEST(StrandedModalLoop, EndsTheProcessWhenTheProgramQuitUnderIt) {
    // A message box's wait loop still sleeping after the desktop window was
    // closed: the main window (and the box with it) is gone and quit is pending.
    static const Backend noBackend{};
    EXPECT_EXIT(
        {
            startPlatform(&noBackend, Size{240, 320}, u"Stranded");
            registerWindowClass(WindowClass{kRecordingClass, recordingProc, Cursor::Arrow, 0, false, 0});
            Window main = createWindow(kRecordingClass, u"", StyleVisible, 0, 26, 240, 268);
            destroyWindow(main);
            postQuitMessage(3);
            for (int i = 0; i < 3; ++i) sleepMs(10);
            std::exit(99);
        },
        testing::ExitedWithCode(3), "");
}

// The display's scale changes (the desktop window was resized to another
// factor): the screen is composed at the new resolution, every window paints
// again, and what windows and the program see stays in logical pixels.
TEST_F(WindowSystem, AnotherDisplayScaleRepaintsEveryWindowAtItsResolution) {
    Window top = makeWindow(0, 10, 30, 100, 80);
    Window child = makeWindow(StyleChild, 5, 5, 20, 10, top);
    settle();
    fillRect(windowSurface(child), Rect{0, 0, 20, 10}, 0x0000FF);
    clearLog();
    setDisplayScale(2);
    settle();
    EXPECT_EQ(displayScale(), 2);
    EXPECT_EQ(surfaceScale(windowSurface(top)), 2);
    std::vector<Window> painted;
    for (const Logged& l : logged(Msg::Paint)) painted.push_back(l.window);
    EXPECT_NE(std::find(painted.begin(), painted.end(), top), painted.end());
    EXPECT_NE(std::find(painted.begin(), painted.end(), child), painted.end());
    // The child's earlier content is kept (resampled) until it is drawn again;
    // it shows at twice its logical position on the composed screen.
    const std::uint32_t* screen = composeScreen();
    const int width = screenSize().cx * 2;
    EXPECT_EQ(screen[(35 * 2 + 1) * width + 15 * 2 + 1] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(windowRect(child).left, 15);
    EXPECT_EQ(getPixel(windowSurface(child), 3, 3), 0x0000FFu);
    setDisplayScale(1);
    settle();
    EXPECT_EQ(windowPixel(child, 3, 3), 0x0000FFu);
}

TEST(ResizeFactors, KeepTheSmallerFactorsWithinTwiceTheOpeningPlane) {
    const struct {
        int opening;
        std::vector<int> kept;
    } cases[] = {
        {1, {1}}, {2, {2, 1}}, {3, {3, 2, 1}}, {4, {4, 3, 2, 1}}, {5, {5, 4, 3}}, {6, {6, 5}}, {8, {8, 7}}, {12, {8, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(resizeFactorsToKeep(c.opening), c.kept) << "opening at " << c.opening;
}

// A kept scale survives every change of the display's scale: an off-screen
// surface drawn once (as a hanzi view is, until its character changes) shows
// exactly what it was drawn as at every kept scale, nothing resampled.
TEST_F(WindowSystem, KeptScalesStayDrawnAcrossDisplayScaleChanges) {
    for (int scale : resizeFactorsToKeep(3)) keepScale(scale);
    setDisplayScale(3);
    auto draw = [](Surface* s) {
        selectPen(s, solidPen(3, 0x000080));
        moveTo(s, 2, 3);
        lineTo(s, 17, 11);
    };
    Surface* drawnOnce = createSurface(20, 15);
    draw(drawnOnce);
    for (int display : {2, 1, 3, 2}) {
        setDisplayScale(display);
        settle();
        EXPECT_EQ(surfaceScale(drawnOnce), display);
        Surface* fresh = createSurface(20, 15);
        draw(fresh);
        ASSERT_EQ(drawnOnce->planes.size(), fresh->planes.size());
        for (std::size_t p = 0; p < fresh->planes.size(); ++p) {
            EXPECT_EQ(drawnOnce->planes[p].scale, fresh->planes[p].scale);
            EXPECT_TRUE(drawnOnce->planes[p].pixels == fresh->planes[p].pixels)
                << "plane of scale " << fresh->planes[p].scale << " at display scale " << display;
        }
        deleteSurface(fresh);
    }
    deleteSurface(drawnOnce);
    forgetKeptScales();
    setDisplayScale(1);
    EXPECT_EQ(planeScales(), std::vector<int>{1});
}

namespace {

// A backend that lends its own pixels for the screen, or stops lending (a
// window of another pixel format), and records what it is handed.
struct Lending {
    std::vector<std::uint32_t> pixels;
    bool lends = true;
    const std::uint32_t* presented = nullptr;
};
Lending gLending;

std::uint32_t* lentPixels(int width, int height) {
    if (!gLending.lends) return nullptr;
    gLending.pixels.resize(std::size_t(width) * height);
    return gLending.pixels.data();
}

void presentLent(const std::uint32_t* pixels, int, int, const std::vector<Rect>&) { gLending.presented = pixels; }

// Every pixel of the screen: the window's colour inside it, the title bar's
// rows left out, the desktop's white below the window.
int wrongPixels(const std::uint32_t* screen, Color window) {
    int wrong = 0;
    for (int y = 26; y < 320; ++y)
        for (int x = 0; x < 240; ++x) wrong += screen[std::size_t(y) * 240 + x] != (y < 126 ? window : 0xFFFFFFu);
    return wrong;
}

}  // namespace

TEST(ScreenPixels, TheScreenIsComposedStraightIntoTheBackendsPixelsWhereItLendsThem) {
    gLending = Lending{};
    static const Backend lending{.name = "lending", .virtualClock = true, .present = presentLent,
                                 .screenPixels = lentPixels};
    ASSERT_TRUE(startPlatform(&lending, Size{240, 320}, u"Lending"));
    registerWindowClass(WindowClass{"Filled", defaultWindowProc, Cursor::Arrow, 0, true, 0x00FF00});
    Window w = createWindow("Filled", u"", StyleVisible, 0, 26, 240, 100);
    const std::uint32_t* screen = composeScreen();
    EXPECT_EQ(screen, gLending.pixels.data());
    EXPECT_EQ(wrongPixels(screen, 0x00FF00), 0);
    // Only a small part painted again from here on: what is composed besides
    // it shows whether new pixels are composed whole.
    const Rect small{0, 0, 10, 10};
    auto paintSmallPart = [&] {
        invalidateRect(w, &small);
        paintPendingWindows();
        return composeScreen();
    };

    // No longer lent: the platform's own frame, composed whole.
    gLending.lends = false;
    screen = paintSmallPart();
    EXPECT_NE(screen, gLending.pixels.data());
    EXPECT_EQ(wrongPixels(screen, 0x00FF00), 0);

    // Lent again, other pixels holding anything: composed whole into them.
    std::vector<std::uint32_t> before = std::move(gLending.pixels);
    gLending.pixels.assign(240 * 320, 0xDEAD00);
    gLending.lends = true;
    screen = paintSmallPart();
    EXPECT_EQ(screen, gLending.pixels.data());
    EXPECT_EQ(wrongPixels(screen, 0x00FF00), 0);
    destroyWindow(w);
    stopPlatform();
}
