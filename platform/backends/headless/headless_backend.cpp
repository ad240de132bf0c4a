// The headless backend: no display, a virtual clock, input from a script.
#include "platform/backend.h"
#include "platform/backends/headless/script_driver.h"

namespace window_system {
bool messageWaiting();
}

namespace {

bool open(Size, const std::string&) { return true; }
void close() {}
void present(const std::uint32_t*, int, int, const std::vector<Rect>&) {}
void waitForEvents(std::int64_t) { runScriptStep(); }
void wake() {}

// A modal wait loop sleeps between rounds of taking messages: that is when
// the program waits for input, so the script goes on. Sleeps while messages
// are still waiting (a short press) only give the other messages their turn.
void uiSleep(int milliseconds) {
    if (milliseconds <= 0 || window_system::messageWaiting()) return;
    runScriptStep();
}

void setCursor(Cursor) {}
void raise() {}
void report(std::string_view kind, std::string_view text) { printScriptEvent(std::string(kind), std::string(text)); }
void openDocument(const std::string&) {}
void programEnded(int exitCode) { scriptProgramEnded(exitCode); }

const Backend kHeadless{
    .name = "headless",
    .virtualClock = true,
    .open = open,
    .close = close,
    .present = present,
    .waitForEvents = waitForEvents,
    .wake = wake,
    .uiSleep = uiSleep,
    .setCursor = setCursor,
    .raise = raise,
    .report = report,
    .openDocument = openDocument,
    .programEnded = programEnded,
};

}  // namespace

const Backend* headlessBackend() { return &kHeadless; }
