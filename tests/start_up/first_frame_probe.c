/* Loaded into an SDL program with LD_PRELOAD, it ends the process right after
 * the first frame reaches the window: timing the whole process then gives
 * "start to first frame", the same way for the program and for the minimal
 * SDL programs it is compared with.
 *
 * With PENV_PROBE_TAPS="X,Y;X,Y;..." (window pixels) and PENV_PROBE_ROUNDS=N
 * it first taps those points in turn, N times over, each as a button press
 * and release handed to SDL's event queue right after a frame was shown, and
 * prints the milliseconds from each tap to the end of the next frame shown,
 * on the clock and in processor time of the whole process (which a busy
 * machine disturbs less): "tap-to-frame WALL_MS CPU_MS". A frame is a call of SDL_RenderPresent or
 * SDL_UpdateWindowSurface(Rects). */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int taps[64][2];
static int tapCount = -1;
static int rounds;
static int tapsDone;
static double tappedAt = -1, tappedAtCpu;

static double clockMs(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void readTaps(void) {
    tapCount = 0;
    const char* list = getenv("PENV_PROBE_TAPS");
    const char* n = getenv("PENV_PROBE_ROUNDS");
    rounds = n ? atoi(n) : 1;
    while (list && *list && tapCount < 64) {
        int x, y, used = 0;
        if (sscanf(list, "%d,%d%n", &x, &y, &used) != 2) break;
        taps[tapCount][0] = x;
        taps[tapCount][1] = y;
        ++tapCount;
        list += used;
        if (*list == ';') ++list;
    }
}

static void pushButton(Uint32 type, int x, int y) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_Window* w = SDL_GetMouseFocus();
    if (!w) w = SDL_GetKeyboardFocus();
    e.button.windowID = w ? SDL_GetWindowID(w) : 1;
    SDL_PushEvent(&e);
}

/* After a frame: report the last tap, tap again, or end the process. */
static void frameShown(void) {
    if (tapCount < 0) readTaps();
    if (tappedAt >= 0) {
        printf("tap-to-frame %.3f %.3f\n", clockMs(CLOCK_MONOTONIC) - tappedAt,
               clockMs(CLOCK_PROCESS_CPUTIME_ID) - tappedAtCpu);
        tappedAt = -1;
    }
    if (tapsDone < tapCount * rounds) {
        const int* p = taps[tapsDone % tapCount];
        ++tapsDone;
        tappedAt = clockMs(CLOCK_MONOTONIC);
        tappedAtCpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
        pushButton(SDL_MOUSEBUTTONDOWN, p[0], p[1]);
        pushButton(SDL_MOUSEBUTTONUP, p[0], p[1]);
        return;
    }
    fflush(stdout);
    _exit(0);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    frameShown();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*real)(SDL_Window*);
    if (!real) real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int result = real(window);
    frameShown();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static int (*real)(SDL_Window*, const SDL_Rect*, int);
    if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    int result = real(window, rects, count);
    frameShown();
    return result;
}
