// A wake SDL sends to a window that is already gone no longer ends the
// program, while every other X error still reaches the handler that was
// there before. The errors are made on a connection of the test's own: Xlib's
// error handler is one for the whole process, the one SDL's connections use.
#include <gtest/gtest.h>
// After GoogleTest: Xlib defines None and Bool as macros.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <vector>

#include "platform/backends/sdl/x11_wake_errors.h"

namespace {

Display* gDisplay = nullptr;  // the test's own connection
std::vector<int> gReported;   // its request codes that reached the earlier handler

// Only the test's own errors: SDL's connections may have errors of their own
// on a busy machine, which the filter hands on just the same.
int record(Display* display, XErrorEvent* error) {
    if (display == gDisplay) gReported.push_back(error->request_code);
    return 0;
}

struct Xlib {
    void* library = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    template <typename F> F get(const char* name) { return reinterpret_cast<F>(::dlsym(library, name)); }
};

}  // namespace

TEST(X11WakeErrors, AWakeToAGoneWindowPassesEveryOtherErrorIsReported) {
    Xlib x;
    ASSERT_NE(x.library, nullptr);
    auto openDisplay = x.get<Display* (*)(const char*)>("XOpenDisplay");
    auto setErrorHandler = x.get<int (*(*)(int (*)(Display*, XErrorEvent*)))(Display*, XErrorEvent*)>("XSetErrorHandler");
    auto sendEvent = x.get<Status (*)(Display*, ::Window, Bool, long, XEvent*)>("XSendEvent");
    auto mapWindow = x.get<int (*)(Display*, ::Window)>("XMapWindow");
    auto sync = x.get<int (*)(Display*, Bool)>("XSync");
    auto closeDisplay = x.get<int (*)(Display*)>("XCloseDisplay");
    Display* display = openDisplay(nullptr);
    if (!display) GTEST_SKIP() << "no X display";
    gDisplay = display;

    setErrorHandler(record);
    letWakesOfGoneWindowsPass();
    const ::Window gone = 0x1fffff;  // no client's window
    auto wakeAndMap = [&] {
        XEvent wake{};
        wake.xclient.type = ClientMessage;
        wake.xclient.format = 8;
        sendEvent(display, gone, False, NoEventMask, &wake);
        mapWindow(display, gone);
        sync(display, False);
    };

    // SDL puts its own handler in front while its video is open and gives
    // back the one it found when it closes.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    wakeAndMap();
    EXPECT_EQ(gReported, std::vector<int>{X_MapWindow});
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    gReported.clear();
    wakeAndMap();
    EXPECT_EQ(gReported, std::vector<int>{X_MapWindow});
    closeDisplay(display);
}
