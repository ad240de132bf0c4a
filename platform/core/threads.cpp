// Threads and the platform clock (real, or virtual for headless runs).
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/window_internal.h"
#include "platform/threads.h"

// Created by startThread and deleted by joinThread. Once the thread runs, its state flags, exit
// code and wake time are changed under gMutex.
struct Thread {
    std::thread thread;
    ThreadFunction function = nullptr;
    void* argument = nullptr;
    int exitCode = 0;
    bool finished = false;
    bool stopping = false;   // joined: sleeps return at once
    bool sleeping = false;   // virtual clock: waiting for `wakeAt`
    std::int64_t wakeAt = 0;
    std::uint64_t sleepOrder = 0;
};

namespace {

std::mutex gMutex;
// Shared by every wait here, so each waiter checks its own condition and wakers use notify_all.
std::condition_variable gChanged;
bool gVirtual = false;
std::int64_t gVirtualNow = 0;
std::uint64_t gSleepOrder = 0;
std::list<Thread*> gThreads;
const auto gStart = std::chrono::steady_clock::now();
// Stays null on threads that startThread did not create; sleepMs uses this to tell them apart.
thread_local Thread* tCurrent = nullptr;

// Virtual clock: blocks the user-interface thread until `t` sleeps or ends.
void waitUntilParked(std::unique_lock<std::mutex>& lock, Thread* t) {
    // The wait releases gMutex, which the other thread needs in order to mark itself sleeping or
    // finished.
    gChanged.wait(lock, [&] { return t->finished || t->sleeping; });
}

void threadMain(Thread* t) {
    tCurrent = t;
    // The function runs without the lock, so it can sleep, start and join threads itself.
    int code = t->function(t->argument);
    std::lock_guard lock(gMutex);
    t->exitCode = code;
    t->finished = true;
    gChanged.notify_all();
}

}  // namespace

namespace clock_detail {

std::int64_t now() {
    if (gVirtual) {
        std::lock_guard lock(gMutex);
        return gVirtualNow;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gStart).count();
}

void setVirtual(bool isVirtual) {
    std::lock_guard lock(gMutex);
    gVirtual = isVirtual;
    gVirtualNow = 0;
}

bool isVirtual() {
    std::lock_guard lock(gMutex);
    return gVirtual;
}

void advance(std::int64_t time) {
    std::lock_guard lock(gMutex);
    // Time never moves backwards here, and no sleeper is woken: that is left to runThreadsDueNow.
    gVirtualNow = std::max(gVirtualNow, time);
}

std::int64_t nextThreadWake() {
    std::lock_guard lock(gMutex);
    // This value is returned when no thread is sleeping.
    std::int64_t next = INT64_MAX;
    for (Thread* t : gThreads)
        if (t->sleeping && !t->finished) next = std::min(next, t->wakeAt);
    return next;
}

// Runs due sleepers one at a time, each until it sleeps again or ends, so their order is
// repeatable. At time 100, wake times 90 and 80 run as 80, then 90; equal times go by who slept
// first. The list is searched afresh each round, as a thread may have gone back to sleep.
void runThreadsDueNow() {
    std::unique_lock lock(gMutex);
    while (true) {
        Thread* next = nullptr;
        for (Thread* t : gThreads) {
            if (!t->sleeping || t->finished || t->wakeAt > gVirtualNow) continue;
            if (!next || t->wakeAt < next->wakeAt || (t->wakeAt == next->wakeAt && t->sleepOrder < next->sleepOrder))
                next = t;
        }
        if (!next) return;
        // Must be cleared before waiting, or waitUntilParked would see the old flag and return at
        // once.
        next->sleeping = false;
        gChanged.notify_all();
        waitUntilParked(lock, next);
    }
}

}  // namespace clock_detail

Thread* startThread(ThreadFunction function, void* argument) {
    Thread* t = new Thread;
    t->function = function;
    t->argument = argument;
    std::unique_lock lock(gMutex);
    gThreads.push_back(t);
    t->thread = std::thread(threadMain, t);
    // On the virtual clock the starter waits for the new thread's first sleep or end, so the two
    // do not run side by side.
    if (gVirtual) waitUntilParked(lock, t);
    return t;
}

// Frees the thread, so the pointer must not be used afterwards. Null gives 0.
int joinThread(Thread* t) {
    if (!t) return 0;
    {
        std::lock_guard lock(gMutex);
        t->stopping = true;
        t->sleeping = false;
        gChanged.notify_all();
    }
    // The lock is released by now because threadMain needs it to store its result; holding it
    // would block both forever.
    if (t->thread.joinable()) t->thread.join();
    int code;
    {
        std::lock_guard lock(gMutex);
        gThreads.remove(t);
        code = t->exitCode;
    }
    delete t;
    return code;
}

bool threadFinished(const Thread* t) {
    std::lock_guard lock(gMutex);
    return !t || t->finished;
}

bool onUserInterfaceThread() { return window_system::isUiThread(); }

void sleepMs(int milliseconds) {
    Thread* self = tCurrent;
    if (!self) {
        // The user-interface thread (or a thread the platform did not start).
        if (window_system::isUiThread()) {
            // A wait loop whose windows were all destroyed would wait forever.
            if (quitRequested() && !window_system::programWindowsLeft()) window_system::endStrandedProgram();
            // What the program drew so far is shown while it waits.
            window_system::presentScreen();
            const Backend* backend = currentBackend();
            if (backend && backend->uiSleep) {
                backend->uiSleep(milliseconds);
                return;
            }
        }
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        else std::this_thread::yield();
        return;
    }
    std::unique_lock lock(gMutex);
    if (self->stopping) return;
    if (gVirtual) {
        // A sleep of zero or less does not park the thread, so it keeps its turn.
        if (milliseconds <= 0) return;
        // Sleeping 20 at virtual time 500 sets the wake time to 520. The thread then stays parked
        // until runThreadsDueNow picks it or joinThread stops it.
        self->wakeAt = gVirtualNow + milliseconds;
        self->sleepOrder = gSleepOrder++;
        self->sleeping = true;
        gChanged.notify_all();
        gChanged.wait(lock, [&] { return !self->sleeping || self->stopping; });
        self->sleeping = false;
        return;
    }
    // Waiting on the condition instead of plainly sleeping lets joinThread cut a long sleep short.
    gChanged.wait_for(lock, std::chrono::milliseconds(std::max(milliseconds, 0)), [&] { return self->stopping; });
}
