/*
 * Keeps one process-wide log of the messages that reach windows of the recording class and lets
 * tests filter it by message or window. The base fixture is set up before the class is registered,
 * and the log is emptied around each test.
 */
#include "platform_fixture.h"

std::vector<Logged>& messageLog() {
    static std::vector<Logged> log;
    return log;
}

std::intptr_t recordingProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    // Logged before the default handling, so messages sent from within it come later in the log.
    if (msg != Msg::SetCursor) messageLog().push_back(Logged{window, msg, a, b});
    return defaultWindowProc(window, msg, a, b);
}

void PlatformTest::SetUp() {
    HeadlessTest::SetUp();
    registerWindowClass(WindowClass{kRecordingClass, recordingProc, Cursor::Arrow, 0, true, 0xFFFFFF});
    messageLog().clear();
}

void PlatformTest::TearDown() {
    HeadlessTest::TearDown();
    messageLog().clear();
}

Window PlatformTest::makeWindow(unsigned style, int x, int y, int width, int height, Window parent, std::intptr_t id) {
    return createWindow(kRecordingClass, u"", style | StyleVisible, x, y, width, height, parent, id);
}

std::vector<Logged> PlatformTest::logged(Msg msg) const {
    std::vector<Logged> out;
    for (const Logged& l : messageLog())
        if (l.msg == msg) out.push_back(l);
    return out;
}

std::vector<Logged> PlatformTest::loggedFor(Window w) const {
    std::vector<Logged> out;
    for (const Logged& l : messageLog())
        if (l.window == w) out.push_back(l);
    return out;
}

void PlatformTest::clearLog() { messageLog().clear(); }
