/*
 * Keeps the latest save failure as text until a timer shows it from the message loop, and reports
 * learner files that cannot be read at start. The handler stores the text before it arms the
 * timer, because arming does nothing while the text is empty.
 */
#include "shell/learner_file_messages.h"

#include <string>

#include "data/learner_file.h"
#include "data/settings.h"
#include "platform/program_identity.h"
#include "platform/unicode.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "widgets/dialogs/message_box.h"

namespace {

// The timer that shows the message from the message loop.
constexpr std::uintptr_t kSaveFailureTimer = 0x5A7E;
// UTF-8; empty means nothing waits. A newer failure replaces one not yet shown.
std::string gWaitingMessage;

void showWaitingMessage(Window window, std::uintptr_t id) {
    killTimer(window, id);
    if (gWaitingMessage.empty()) return;
    const std::u16string text = fromUtf8(gWaitingMessage) +
                                u"\n\nPenvesta Chinese tries again at your next change. Until then what you do is "
                                u"kept only while the program runs.";
    // Cleared before the box opens, so that a failure stored while it is open is not wiped
    // afterwards.
    gWaitingMessage.clear();
    showMessageBox(window, text, MessageBoxOk, settings::kNoSlot);
}

void sayLater(const std::string& message) {
    gWaitingMessage = message;
    showSaveFailureLater(mainWindow());
}

}  // namespace

void installSaveFailureMessages() {
    gWaitingMessage.clear();
    setSaveFailureHandler(sayLater);
}

void showSaveFailureLater(Window window) {
    if (!gWaitingMessage.empty() && isWindow(window)) setTimer(window, kSaveFailureTimer, 1, showWaitingMessage);
}

void removeSaveFailureMessages() {
    setSaveFailureHandler(nullptr);
    // A timer still armed then finds no text and shows no box.
    gWaitingMessage.clear();
}

bool learnerFilesReadable(Window mainWindow) {
    const std::vector<std::string>& unreadable = unreadableLearnerFiles();
    if (unreadable.empty()) return true;
    endStartUpOnPurpose(1);
    std::u16string lines;
    for (const std::string& line : unreadable) {
        sayOnStandardError("cannot read %s; nothing was changed", line.c_str());
        // Each entry ends its own line, so the closing text's leading newline leaves one blank
        // line.
        lines += fromUtf8(line) + u"\n";
    }
    showMessageBox(mainWindow,
                   u"Your progress cannot be read:\n\n" + lines +
                       u"\nPenvesta Chinese leaves your files as they are and will now exit.",
                   MessageBoxOk, settings::kNoSlot);
    return false;
}
