// One running instance per program directory: an abstract Unix socket whose
// name comes from the directory acts as the lock (it disappears with the
// process) and as the way a second start asks the first to come forward.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/core/window_internal.h"
#include "platform/system.h"

namespace {

int gListener = -1;
// Not a plain global: a process that ends without releasing the claim (the
// desktop connection lost, say) must not abort over a still-running thread.
std::thread* gAcceptThread = nullptr;

sockaddr_un addressFor(const std::string& directory, socklen_t& length) {
    char resolved[PATH_MAX];
    std::string key = realpath(directory.c_str(), resolved) ? std::string(resolved) : directory;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    std::string name = "penvesta-" + std::to_string(std::hash<std::string>{}(key));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract namespace: the name starts with a zero byte and owns no file.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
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

}  // namespace

bool claimSingleInstance(const std::string& programDirectory) {
    releaseSingleInstance();  // one claim per process
    socklen_t length = 0;
    sockaddr_un address = addressFor(programDirectory, length);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;  // no sockets: nothing to coordinate with
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0) {
        gListener = fd;
        gAcceptThread = new std::thread(acceptLoop, fd);
        return true;
    }
    close(fd);
    int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client >= 0) {
        if (connect(client, reinterpret_cast<sockaddr*>(&address), length) == 0) {
            char byte = 'R';
            (void)!write(client, &byte, 1);
        }
        close(client);
    }
    return false;
}

void releaseSingleInstance() {
    if (gListener < 0) return;
    shutdown(gListener, SHUT_RDWR);
    if (gAcceptThread) {
        gAcceptThread->join();
        delete gAcceptThread;
        gAcceptThread = nullptr;
    }
    close(gListener);
    gListener = -1;
}
