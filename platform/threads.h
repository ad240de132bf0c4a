#pragma once
// Threads: start, wait for the end, sleep.
//
// In headless runs the platform clock is virtual: a thread that sleeps
// stays asleep until the script moves the clock past its wake time, and while
// one thread runs every other one (the user-interface thread included) waits,
// so animations run the same way every time.

struct Thread;  // opaque
using ThreadFunction = int (*)(void* argument);

// Starts the function on a new thread. In headless runs the caller waits
// until the new thread first sleeps or ends.
Thread* startThread(ThreadFunction function, void* argument);
// Ends a thread by waiting for it: from this call on, every sleep of that
// thread returns at once, so a thread that tests a stop flag between its
// steps ends promptly. Frees the thread and returns its exit code.
int joinThread(Thread* thread);
bool threadFinished(const Thread* thread);

// Sleeps this many milliseconds of the platform clock. On the user-interface
// thread of a headless run the clock does not move: the time is used to take
// the next script command when nothing else is waiting (see the script driver).
void sleepMs(int milliseconds);
bool onUserInterfaceThread();
