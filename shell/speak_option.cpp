#include "shell/speak_option.h"

#include "platform/menu.h"
#include "platform/speech.h"
#include "widgets/speak_readings.h"

namespace {

constexpr int kOptionsMenu = 40002;
constexpr int kSpeakPinyinItem = 50010;

Menu* optionsMenu(Window menuBar) { return menuBarPopup(menuBar, kOptionsMenu); }

}  // namespace

void showSpeakPinyinItem(Window menuBar) {
    Menu* options = optionsMenu(menuBar);
    checkMenuItem(options, kSpeakPinyinItem, speakPinyinOn());
    enableMenuItem(options, kSpeakPinyinItem, speechAvailable());
}

void toggleSpeakPinyin(Window menuBar) {
    setSpeakPinyinOn(!speakPinyinOn());
    checkMenuItem(optionsMenu(menuBar), kSpeakPinyinItem, speakPinyinOn());
}
