// Threads: sleeps on the virtual clock, ending a thread, and a thread drawing
// into a surface while the user-interface thread copies it.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/threads.h"
#include "platform_fixture.h"

namespace {

class Threads : public PlatformTest {};

struct Animation {
    std::atomic<int> running{1};
    std::vector<std::int64_t> wakes;  // written by the thread only while the clock lets it run
    Window view = Window::None;
};

int animate(void* argument) {
    Animation* a = static_cast<Animation*>(argument);
    const int pauses[] = {150, 400, 400, 12, 200, 12};
    for (int pause : pauses) {
        if (!a->running) break;
        invalidateWindow(a->view);
        sleepMs(pause);
        a->wakes.push_back(currentTime());
    }
    a->running = 0;
    return 18;
}

}  // namespace

TEST_F(Threads, SleepsAdvanceOnlyWithTheVirtualClockOneEventAtATime) {
    Animation a;
    a.view = makeWindow(StyleOverlapped, 0, 26, 100, 100);
    pump();
    Thread* t = startThread(animate, &a);
    EXPECT_TRUE(a.wakes.empty());  // it ran up to its first sleep and waits there
    EXPECT_EQ(virtual_clock::nextEvent(), 150);
    virtual_clock::advanceTo(100);
    EXPECT_TRUE(a.wakes.empty());
    // As the script's "wait 460" does: event by event up to 560.
    for (std::int64_t e = virtual_clock::nextEvent(); e <= 560; e = virtual_clock::nextEvent())
        virtual_clock::advanceTo(e);
    virtual_clock::advanceTo(560);
    // Woken at 150 it slept again until 550, then until 950.
    EXPECT_EQ(a.wakes, (std::vector<std::int64_t>{150, 550}));
    EXPECT_EQ(virtual_clock::nextEvent(), 950);
    clearLog();
    pump();
    EXPECT_EQ(logged(Msg::Paint).size(), 1u);  // its invalidations reached the window
    while (virtual_clock::nextEvent() != INT64_MAX) virtual_clock::advanceTo(virtual_clock::nextEvent());
    EXPECT_TRUE(threadFinished(t));
    EXPECT_EQ(a.wakes.size(), 6u);
    EXPECT_EQ(a.wakes.back(), 1174);
    EXPECT_EQ(joinThread(t), 18);
}

TEST_F(Threads, JoiningEndsTheSleepsOfTheThread) {
    Animation a;
    a.view = makeWindow(StyleOverlapped, 0, 26, 100, 100);
    Thread* t = startThread(animate, &a);
    a.running = 0;  // the thread checks the flag after its sleep
    EXPECT_EQ(joinThread(t), 18);
    EXPECT_EQ(a.wakes.size(), 1u);
    EXPECT_EQ(currentTime(), 0);  // no time passed
}

namespace {

// A backend with the real clock and no display, for the race test.
const Backend* realClockBackend() {
    static const Backend backend{.name = "test-real-clock",
                                 .virtualClock = false,
                                 .open = nullptr,
                                 .close = nullptr,
                                 .present = nullptr,
                                 .waitForEvents = nullptr,
                                 .wake = nullptr,
                                 .uiSleep = nullptr,
                                 .setCursor = nullptr,
                                 .raise = nullptr,
                                 .report = nullptr,
                                 .openDocument = nullptr,
                                 .programEnded = nullptr};
    return &backend;
}

struct Drawing {
    Surface* surface = nullptr;
    Window view = Window::None;
    std::atomic<int> running{1};
};

int drawStrokes(void* argument) {
    Drawing* d = static_cast<Drawing*>(argument);
    selectPen(d->surface, solidPen(8, 0x0000FF));
    for (int i = 0; i < 400 && d->running; ++i) {
        moveTo(d->surface, i % 130, 0);
        lineTo(d->surface, 130 - i % 130, 129);
        textOut(d->surface, 5, i % 100, u"1");
        invalidateWindow(d->view);
        if (i % 50 == 0) sleepMs(1);
    }
    return 0;
}

}  // namespace

TEST(ThreadRace, AThreadDrawsWhileTheInterfaceThreadCopies) {
    ASSERT_TRUE(startPlatform(realClockBackend(), Size{240, 320}, u"Race"));
    registerWindowClass(WindowClass{"View", [](Window w, Msg msg, std::intptr_t a, std::intptr_t b) -> std::intptr_t {
                                        return defaultWindowProc(w, msg, a, b);
                                    },
                                    Cursor::Arrow, 0, false, 0});
    Drawing d;
    d.surface = createSurface(130, 130);
    d.view = createWindow("View", u"", StyleVisible, 0, 26, 130, 130);
    Thread* t = startThread(drawStrokes, &d);
    Surface* button = createSurface(60, 22);
    for (int i = 0; i < 300 && !threadFinished(t); ++i) {
        // The view's paint: copy the whole surface to the window.
        blit(windowSurface(d.view), 0, 0, 130, 130, d.surface, 0, 0);
        // Meanwhile other windows draw their own texts.
        textOut(button, 14, 3, u"Animate");
        composeScreen();
    }
    deleteSurface(button);
    d.running = 0;
    joinThread(t);
    blit(windowSurface(d.view), 0, 0, 130, 130, d.surface, 0, 0);
    EXPECT_EQ(composeScreen()[std::size_t(26 + 64) * 240 + 65], getPixel(d.surface, 65, 64));
    deleteSurface(d.surface);
    stopPlatform();
}
