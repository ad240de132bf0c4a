#pragma once
// "Speak Pinyin" of the Options menu: whether the readings are spoken
// without a tap (after a right answer, when Review shows a character).
#include "platform/window.h"

// Checks the item as the setting says; greys it when there is no speech.
void showSpeakPinyinItem(Window menuBar);
// The item's command: turns the option over, stores it and checks the item.
void toggleSpeakPinyin(Window menuBar);
