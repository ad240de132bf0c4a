/*
 * Holds the identity of the running program and puts its name before messages on standard error.
 * installIdentity must run with a non-empty name before programIdentity is first called, or the
 * process aborts; sayOnStandardError works earlier too, using the name the process was started by.
 */
#include "platform/program_identity.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

ProgramIdentity gIdentity;

}  // namespace

void installIdentity(const ProgramIdentity& identity) { gIdentity = identity; }

const ProgramIdentity& programIdentity() {
    if (gIdentity.name.empty()) {
        std::fputs("no program identity installed: the program calls installIdentity at start-up, before it asks "
                   "for the learner directory, the program directory or the single-instance claim\n",
                   stderr);
        std::abort();
    }
    return gIdentity;
}

void sayOnStandardError(const char* format, ...) {
    // program_invocation_short_name: the name the process was started by.
    std::string line(gIdentity.name.empty() ? std::string_view(program_invocation_short_name) : gIdentity.name);
    line += ": ";
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    // This pass only measures. It uses up its argument list, hence the copy.
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length > 0) {
        std::size_t start = line.size();
        // For a message of 5 characters the line grows by 6, as vsnprintf also writes a
        // terminating zero; the second resize drops it.
        line.resize(start + std::size_t(length) + 1);
        std::vsnprintf(line.data() + start, std::size_t(length) + 1, format, arguments);
        line.resize(start + std::size_t(length));
    }
    va_end(arguments);
    line += '\n';
    // One write, so that a line from the speech worker never interleaves with another.
    std::fputs(line.c_str(), stderr);
}
