// One running program per learner directory, whatever the environment of
// each start: the lock is a file in the learner directory itself
// ("NAME.lock"), held with flock() (the kernel lets go of it with the
// process, however it ends), so a start from a desktop session and one from
// a shell without XDG_RUNTIME_DIR, or from two machines sharing the home,
// meet at the same lock. The file is never removed: removing a held lock
// file lets a third start lock a fresh file under the same name.
//
// The lock file also says how to reach the holder: once the holder answers
// second starts it writes its socket's path into the file, and it empties
// the file when it stops answering at its end. The socket lives in the
// user's runtime directory when that is private to the user (owned by them,
// mode 0700), else in the learner directory. A second start that finds the
// lock held asks the holder to come forward and ends; when the holder does
// not answer (it is still starting, or ending) it waits a little, taking the
// lock as soon as it is free, and asks again.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/core/window_internal.h"
#include "platform/program_identity.h"
#include "platform/system.h"

namespace {

int gLock = -1;
// The process that made the claim: a child forked from it inherits the
// descriptors but must never stop its parent's answering or empty its lock
// file; it only lets go of its copies.
pid_t gClaimant = 0;
bool gLockWritable = false;
int gListener = -1;
std::string gLearnerDirectory;
std::string gSocketPath;
// Not a plain global: a process that ends without releasing the claim (the
// desktop connection lost, say) must not abort over a still-running thread.
std::thread* gAcceptThread = nullptr;

// How long a second start waits for a holder that neither answers nor lets
// go (it is starting up or ending), and how often it looks.
constexpr auto kWaitForHolder = std::chrono::seconds(10);
constexpr auto kLookAgain = std::chrono::milliseconds(50);
// How long a second start waits for the holder's answer on the socket.
constexpr int kAnswerMilliseconds = 2000;
constexpr char kAsk = 'R';
constexpr char kAnswer = 'K';

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string lockPathOf(const std::string& learnerDirectory) {
    return withoutTrailingSlash(learnerDirectory) + "/" + std::string(programIdentity().name) + ".lock";
}

// $XDG_RUNTIME_DIR when it is an absolute path to a directory of this user's
// that nobody else may enter; else empty.
std::string privateRuntimeDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return std::string();
    struct stat st {};
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0777) != 0700)
        return std::string();
    return runtime;
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Where this start would put its socket: the private runtime directory,
// named after the learner directory, else the learner directory.
std::vector<std::string> socketPlaces(const std::string& learnerDirectory) {
    std::vector<std::string> places;
    char resolved[PATH_MAX];
    std::string key = withoutTrailingSlash(realpath(learnerDirectory.c_str(), resolved) ? std::string(resolved)
                                                                                         : learnerDirectory);
    const std::string name(programIdentity().name);
    std::string runtime = privateRuntimeDirectory();
    if (!runtime.empty()) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
        places.push_back(withoutTrailingSlash(runtime) + "/" + name + "-" + hash + ".sock");
    }
    places.push_back(key + "/" + name + ".sock");
    return places;
}

// Opens the lock file, made when missing. On storage the program may not
// write, an existing lock file can still be locked through a read-only
// descriptor. -1 with errno when neither works.
int openLockFile(const std::string& path, bool& writable) {
    writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) return fd;
    int error = errno;
    writable = false;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) errno = error;
    return fd;
}

// What the holder wrote into the lock file: its socket's path, or nothing.
std::string holderSocket(int lock) {
    char buffer[sizeof(sockaddr_un::sun_path) + 1] = {};
    ssize_t n = ::pread(lock, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return std::string();
    std::string text(buffer, std::size_t(n));
    auto end = text.find('\n');
    if (end == std::string::npos) return std::string();  // being written
    text.resize(end);
    return !text.empty() && text[0] == '/' ? text : std::string();
}

void writeHolderSocket(const std::string& path) {
    if (gLock < 0 || !gLockWritable) return;
    if (::ftruncate(gLock, 0) != 0) return;
    if (path.empty()) return;
    std::string line = path + "\n";
    (void)!::pwrite(gLock, line.data(), line.size(), 0);
}

// Asks the program on the socket to come forward; true when it answered.
bool askToComeForward(const std::string& path) {
    sockaddr_un address{};
    if (!socketAddress(path, address)) return false;
    int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) return false;
    bool answered = false;
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::write(client, &kAsk, 1) == 1) {
        pollfd wait{client, POLLIN, 0};
        char reply = 0;
        answered = ::poll(&wait, 1, kAnswerMilliseconds) == 1 && ::read(client, &reply, 1) == 1 && reply == kAnswer;
    }
    ::close(client);
    return answered;
}

void acceptLoop(int listener) {
    while (true) {
        int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        char byte = 0;
        pollfd wait{client, POLLIN, 0};
        if (::poll(&wait, 1, kAnswerMilliseconds) == 1 && ::read(client, &byte, 1) == 1 && byte == kAsk) {
            window_system::requestRaise();
            (void)!::write(client, &kAnswer, 1);
        }
        ::close(client);
    }
}

// Binds a listening socket at the first place that takes one.
int listenAt(const std::vector<std::string>& places, std::string& boundPath) {
    for (const std::string& path : places) {
        sockaddr_un address{};
        if (!socketAddress(path, address)) continue;
        // Left behind by a holder that did not end cleanly; the lock is ours.
        ::unlink(path.c_str());
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 8) == 0) {
            boundPath = path;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

}  // namespace

InstanceClaim claimSingleInstance(const std::string& learnerDirectory) {
    releaseSingleInstance();  // one claim per process
    InstanceClaim claim;
    const std::string lockPath = lockPathOf(learnerDirectory);
    bool writable = false;
    int lock = openLockFile(lockPath, writable);
    if (lock < 0) {
        // No lock can be had here: nothing can be written here either, so
        // there is nothing two programs could overwrite for each other.
        claim.lockError = errno;
        return claim;
    }
    if (!writable) claim.lockError = EROFS;
    const auto giveUp = std::chrono::steady_clock::now() + kWaitForHolder;
    while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            claim.lockError = errno;
            ::close(lock);
            return claim;
        }
        // The holder's own socket first, then where this start would put one.
        std::vector<std::string> places = socketPlaces(learnerDirectory);
        std::string written = holderSocket(lock);
        if (!written.empty()) places.insert(places.begin(), written);
        for (const std::string& place : places) {
            if (askToComeForward(place)) {
                ::close(lock);
                claim.result = InstanceClaim::AnotherRuns;
                return claim;
            }
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::close(lock);
            claim.result = InstanceClaim::HolderSilent;
            return claim;
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    gLock = lock;
    gClaimant = ::getpid();
    gLockWritable = writable;
    gLearnerDirectory = learnerDirectory;
    writeHolderSocket(std::string());  // what an earlier holder left is not ours
    return claim;
}

std::string singleInstanceLockFile(const std::string& learnerDirectory) { return lockPathOf(learnerDirectory); }

void answerSecondStarts() {
    if (gLock < 0 || gListener >= 0) return;
    gListener = listenAt(socketPlaces(gLearnerDirectory), gSocketPath);
    if (gListener < 0) return;
    gAcceptThread = new std::thread(acceptLoop, gListener);
    writeHolderSocket(gSocketPath);
}

namespace {

// In a forked child: forgets the parent's claim without touching it.
bool forgetInheritedClaim() {
    if (gClaimant == 0 || gClaimant == ::getpid()) return false;
    if (gListener >= 0) ::close(gListener);
    if (gLock >= 0) ::close(gLock);
    gListener = gLock = -1;
    gAcceptThread = nullptr;  // the parent's thread: not ours to join
    gSocketPath.clear();
    gLearnerDirectory.clear();
    gClaimant = 0;
    return true;
}

}  // namespace

void stopAnsweringSecondStarts() {
    if (forgetInheritedClaim() || gListener < 0) return;
    // From here a second start finds no answer and waits for the lock.
    writeHolderSocket(std::string());
    ::shutdown(gListener, SHUT_RDWR);
    if (gAcceptThread) {
        gAcceptThread->join();
        delete gAcceptThread;
        gAcceptThread = nullptr;
    }
    ::close(gListener);
    gListener = -1;
    ::unlink(gSocketPath.c_str());
    gSocketPath.clear();
}

void releaseSingleInstance() {
    forgetInheritedClaim();
    stopAnsweringSecondStarts();
    if (gLock >= 0) {
        ::close(gLock);
        gLock = -1;
    }
    gLockWritable = false;
    gLearnerDirectory.clear();
    gClaimant = 0;
}
