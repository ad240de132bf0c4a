// One running instance per learner: a lock file held with flock() says that
// an instance runs (the kernel lets go of it with the process, however it
// ends), and a Unix socket beside it is the way a second start asks the first
// to come forward. Both live in the user's runtime directory
// ($XDG_RUNTIME_DIR, private to the user) named after the learner directory,
// or in the learner directory itself when there is no runtime directory; so
// two users never share them, and neither do two learner directories.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/core/window_internal.h"
#include "platform/program_identity.h"
#include "platform/system.h"

namespace {

int gLock = -1;
int gListener = -1;
std::string gLockPath;
std::string gSocketPath;
// Not a plain global: a process that ends without releasing the claim (the
// desktop connection lost, say) must not abort over a still-running thread.
std::thread* gAcceptThread = nullptr;

std::string runtimeDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return std::string();
    struct stat st {};
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || ::access(runtime, W_OK) != 0) return std::string();
    return runtime;
}

// "<runtime>/NAME-<hash of the learner directory>" or
// "<learner directory>/NAME", NAME being the program's; ".lock" and ".sock"
// follow.
std::string claimBase(const std::string& learnerDirectory) {
    char resolved[PATH_MAX];
    std::string key = realpath(learnerDirectory.c_str(), resolved) ? std::string(resolved) : learnerDirectory;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    const std::string name(programIdentity().name);
    std::string runtime = runtimeDirectory();
    if (runtime.empty()) return key + "/" + name;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(key));
    return runtime + "/" + name + "-" + hash;
}

// Takes the lock file, or returns -1 when another process holds it. The file
// is removed when the claim is released, so after taking the lock make sure
// it is still the file under that name, not one removed meanwhile.
int takeLock(const std::string& path) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return -2;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    return -2;
}

bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;  // too long: no way to call the first
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void acceptLoop(int listener) {
    while (true) {
        int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        char byte = 0;
        if (read(client, &byte, 1) == 1) window_system::requestRaise();
        close(client);
    }
}

void listenForSecondStarts(const std::string& path) {
    sockaddr_un address{};
    if (!socketAddress(path, address)) return;
    ::unlink(path.c_str());  // left behind by an instance that did not end cleanly; the lock is ours
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    gListener = fd;
    gSocketPath = path;
    gAcceptThread = new std::thread(acceptLoop, fd);
}

void askFirstToComeForward(const std::string& path) {
    sockaddr_un address{};
    if (!socketAddress(path, address)) return;
    int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return;
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        char byte = 'R';
        (void)!write(client, &byte, 1);
    }
    close(client);
}

}  // namespace

bool claimSingleInstance(const std::string& learnerDirectory) {
    releaseSingleInstance();  // one claim per process
    const std::string base = claimBase(learnerDirectory);
    int lock = takeLock(base + ".lock");
    if (lock == -1) {
        askFirstToComeForward(base + ".sock");
        return false;
    }
    if (lock < 0) return true;  // no place for a lock: nothing to coordinate with
    gLock = lock;
    gLockPath = base + ".lock";
    listenForSecondStarts(base + ".sock");
    return true;
}

void releaseSingleInstance() {
    if (gListener >= 0) {
        shutdown(gListener, SHUT_RDWR);
        if (gAcceptThread) {
            gAcceptThread->join();
            delete gAcceptThread;
            gAcceptThread = nullptr;
        }
        close(gListener);
        gListener = -1;
        ::unlink(gSocketPath.c_str());
    }
    if (gLock >= 0) {
        // Removed while still held, so that a start that opens it now finds
        // it gone after taking the lock and makes a fresh one.
        ::unlink(gLockPath.c_str());
        close(gLock);
        gLock = -1;
    }
}
