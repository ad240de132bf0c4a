/*
 * Keeps the Options menu's speech item in step with the setting, which is read back after each
 * change.
 */
#include "shell/speak_option.h"

#include "platform/menu.h"
#include "platform/speech.h"
#include "shell/commands.h"
#include "widgets/speak_readings.h"

namespace {

Menu* optionsMenu(Window menuBar) { return menuBarPopup(menuBar, CommandOptionsMenu); }

}  // namespace

void showSpeakPinyinItem(Window menuBar) {
    Menu* options = optionsMenu(menuBar);
    checkMenuItem(options, CommandSpeakPinyin, speakPinyinOn());
    enableMenuItem(options, CommandSpeakPinyin, speechAvailable());
}

void toggleSpeakPinyin(Window menuBar) {
    setSpeakPinyinOn(!speakPinyinOn());
    // Only the check mark is renewed; greying is left to showSpeakPinyinItem.
    checkMenuItem(optionsMenu(menuBar), CommandSpeakPinyin, speakPinyinOn());
}
