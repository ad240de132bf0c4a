#include "platform/backends/sdl/x11_wake_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
ErrorHandler gPrevious = nullptr;
bool gInstalled = false;

int letWakesPass(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return gPrevious ? gPrevious(display, error) : 0;
}

// SDL tries X11 first unless told otherwise, and only where DISPLAY is set.
bool sdlWillUseX11() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !driver || !*driver || std::strstr(driver, "x11") != nullptr;
}

}  // namespace

void letWakesOfGoneWindowsPass() {
    if (gInstalled || !sdlWillUseX11()) return;
    // The library SDL loads itself for its X11 driver: loading it first costs
    // nothing more, and it stays loaded, as the handler must.
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return;
    auto setErrorHandler = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(::dlsym(x11, "XSetErrorHandler"));
    if (!setErrorHandler) return;
    gPrevious = setErrorHandler(letWakesPass);
    gInstalled = true;
}
