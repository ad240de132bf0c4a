/*
 * Decides where the learner's files, the remakeable cache files and the program's own files lie,
 * and creates the learner's directory on request. The chosen learner directory is one process-wide
 * string, and lookups fall through to the program directory while it is empty. The default paths
 * are only worked out and returned here: to use one, a caller still has to create it and hand it
 * to setLearnerDirectory. Directory strings end with a slash, so a file name can be appended
 * directly.
 */
#include "platform/learner_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/program_files.h"
#include "platform/program_identity.h"

namespace {

std::string gLearnerDirectory;  // empty: the program directory

// The directory named after the program, under a data or share directory.
std::string programDirectoryName() { return std::string(programIdentity().name) + "/"; }

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    // An empty or relative HOME is passed over for the password database, as a relative one would
    // depend on the working directory.
    if (home && home[0] == '/') return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
    return std::string();
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

const std::string& learnerDirectory() { return gLearnerDirectory.empty() ? programDirectory() : gLearnerDirectory; }

void setLearnerDirectory(const std::string& directory) { gLearnerDirectory = asDirectory(directory); }

std::string learnerFile(const std::string& name) { return learnerDirectory() + name; }

// $VARIABLE/NAME/, or ~/FALLBACK/NAME/ when the variable is unset or (as the
// base directory rules ask) not an absolute path.
std::string baseDirectory(const char* variable, const char* fallback) {
    const std::string name = programDirectoryName();
    const char* base = std::getenv(variable);
    // With the variable set to /data and a program named demo this gives /data/demo/; set to data,
    // it is ignored.
    if (base && base[0] == '/') return asDirectory(base) + name;
    std::string home = homeDirectory();
    if (home.empty()) return std::string();
    return asDirectory(home) + fallback + name;
}

std::string defaultLearnerDirectory() { return baseDirectory("XDG_DATA_HOME", ".local/share/"); }

std::string defaultCacheDirectory() { return baseDirectory("XDG_CACHE_HOME", ".cache/"); }

bool makeLearnerDirectory(const std::string& directory, std::string& error) {
    // Each missing component from the top down, so that parents such as
    // ~/.local/share made here are private too.
    for (std::size_t slash = directory.find('/', 1); ; slash = directory.find('/', slash + 1)) {
        // For /a/b/ the parts are /a and then /a/b; the search starts at 1, so the root is not
        // tried. Without a closing slash the last search finds nothing and substr takes the whole
        // path.
        std::string part = directory.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = part + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos || slash + 1 >= directory.size()) break;
    }
    // mkdir reports EEXIST for a plain file of that name too, so only this check settles success.
    if (!isDirectory(directory)) {
        error = directory + ": not a directory";
        return false;
    }
    return true;
}

std::string programDirectoryFor(const std::string& executableDirectory) {
    std::string beside = asDirectory(executableDirectory);
    const ProgramIdentity& identity = programIdentity();
    if (fileExists(beside + std::string(identity.programFileMarker))) return beside;
    // <prefix>/bin/ -> <prefix>/share/NAME/
    std::string bin = beside.substr(0, beside.size() - 1);
    // From /usr/bin the cut after the last slash leaves /usr/, and /usr/share/NAME/ is tried.
    auto slash = bin.rfind('/');
    if (slash != std::string::npos) {
        std::string shared = bin.substr(0, slash + 1) + "share/" + programDirectoryName();
        if (isDirectory(shared)) return shared;
    }
    return beside;
}

std::string asDirectory(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool sameDirectory(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    // Device and inode see through symbolic links and different spellings; when either path cannot
    // be examined, only the spelling is left to compare.
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return asDirectory(a) == asDirectory(b);
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
