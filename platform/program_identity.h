#pragma once
// The names of the program that runs, as the platform needs them on disk and
// on standard error. The program hands them over at start-up (installIdentity)
// before anything asks for a directory; the platform itself names no program.
#include <string_view>

struct ProgramIdentity {
    // The program's name: the learner directory ($XDG_DATA_HOME/NAME/), the
    // installed program files (<prefix>/share/NAME/), the single-instance
    // lock and socket, and the prefix of the platform's messages.
    std::string_view name;
    // A program file whose presence beside the executable marks the program
    // directory there (a build tree).
    std::string_view programFileMarker;
    // The desktop icon's name (the PNGs under <prefix>/share/icons/hicolor/
    // SIZExSIZE/apps/NAME.png); empty: the window keeps the desktop's icon.
    std::string_view iconName = {};
};

// Hands the platform the program's names. The identity is copied; what it
// points at must stay while it is installed. An identity without a name
// removes it.
void installIdentity(const ProgramIdentity& identity);

// The installed identity. Asking before one is installed is a fault of the
// program's start-up: it says so on standard error and aborts, rather than
// put the learner's files or the locks under a made-up or empty name.
const ProgramIdentity& programIdentity();

// Prints "NAME: ", the formatted text and a line end to standard error. Before an
// identity is installed the process's own name stands in: a message is never
// lost for want of a name.
void sayOnStandardError(const char* format, ...) __attribute__((format(printf, 1, 2)));
