// Opening documents and reporting events.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/system.h"

// POSIX leaves this declaration to the program. It is passed on so that the viewer inherits the
// environment.
extern char** environ;

namespace {

// Starts the viewer without a shell and reaps it in the background.
void spawnViewer(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    // The path is one argument of its own, so blanks or shell characters in it are not
    // interpreted.
    std::vector<char*> argv{program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    // Searches PATH, and returns the error number itself instead of setting errno.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return;
    // waitpid blocks until the viewer ends, so it runs on its own thread; without it the ended
    // child would stay as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

// The event is reported first, whatever follows. A backend without an openDocument hook opens
// nothing; the viewer is started here when there is no backend.
void openDocument(const std::string& path) {
    reportProgramEvent("open", path);
    const Backend* backend = currentBackend();
    if (backend && backend->openDocument) backend->openDocument(path);
    else if (!backend) spawnViewer(path);
}

void spawnDocumentViewer(const std::string& path) { spawnViewer(path); }

void reportProgramEvent(std::string_view kind, std::string_view text) {
    const Backend* backend = currentBackend();
    if (backend && backend->report) backend->report(kind, text);
}

void inputPanelActivate(std::intptr_t, std::intptr_t, InputPanelRecord*) {}
void inputPanelSettingChange(std::intptr_t, std::intptr_t, InputPanelRecord*) {}
