// The script's "wait": the virtual clock moves event by event, and the
// program handles its messages between the events.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/backends/headless/script_driver.h"
#include "platform/threads.h"
#include "platform_fixture.h"

namespace {

// Runs a real message loop under a two-line script and notes in gRecord the virtual time of each
// thread wake, timer tick and paint. The window, timer and thread all exist before the loop
// starts, so their times count from 0. When the script ends, its handler throws ScriptEnded, which
// carries the exit code out of the loop to the checks.
struct ScriptEnded {
    int code;
};

struct Record {
    std::vector<std::int64_t> wakes;   // the thread's
    std::vector<std::int64_t> paints;  // the window's
    std::vector<std::int64_t> ticks;   // the timer's
    Window view = Window::None;
} gRecord;

// The pauses add up to wakes at 150, 550 and 950. The invalidation after the loop falls at 950
// too, giving a fourth paint without a further wake.
int animation(void*) {
    for (int pause : {150, 400, 400}) {
        invalidateWindow(gRecord.view);
        sleepMs(pause);
        gRecord.wakes.push_back(currentTime());
    }
    invalidateWindow(gRecord.view);
    return 0;
}

std::intptr_t viewProc(Window w, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) gRecord.paints.push_back(currentTime());
    if (msg == Msg::Timer) gRecord.ticks.push_back(currentTime());
    return defaultWindowProc(w, msg, a, b);
}

class ScriptWait : public PlatformTest {};

}  // namespace

TEST_F(ScriptWait, AdvancesEventByEventAndLetsTheProgramRunBetween) {
    std::string path = std::string(testing::TempDir()) + "wait_script.txt";
    std::ofstream(path) << "wait 1000\nwait 500\n";
    std::string error;
    ASSERT_TRUE(openScript(path, error)) << error;
    setScriptEndHandler([](int code) { throw ScriptEnded{code}; });
    gRecord = Record{};
    registerWindowClass(WindowClass{"View", viewProc, Cursor::Arrow, 0, false, 0});
    gRecord.view = createWindow("View", u"", StyleVisible, 0, 26, 100, 100);
    setTimer(gRecord.view, 1, 300);
    Thread* t = startThread(animation, nullptr);
    // Stays -1 if the loop ends in some way other than the script's end.
    int code = -1;
    try {
        Message m;
        while (getMessage(m)) {
            translateMessage(m);
            dispatchMessage(m);
        }
    } catch (const ScriptEnded& end) {
        code = end.code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(currentTime(), 1500);
    EXPECT_EQ(gRecord.wakes, (std::vector<std::int64_t>{150, 550, 950}));
    // The tick at 1200 shows that the timer keeps its rhythm across the two waits; the one at 1500
    // falls exactly on the end and still arrives.
    EXPECT_EQ(gRecord.ticks, (std::vector<std::int64_t>{300, 600, 900, 1200, 1500}));
    // The view painted after each of the thread's steps, before the clock went on.
    EXPECT_EQ(gRecord.paints, (std::vector<std::int64_t>{0, 150, 550, 950}));
    EXPECT_EQ(joinThread(t), 0);
    std::remove(path.c_str());
}
