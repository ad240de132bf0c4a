#pragma once
// A character's readings spoken aloud (platform/speech.h), and the "Speak
// Pinyin" option that decides whether they are spoken without a tap.
#include "data/character_database.h"
#include "platform/geometry.h"

// A tap on the pronunciation: speaks the readings as they are shown (the
// stored pinyin), whatever the option. A record without pinyin says nothing.
void speakReadings(const CharacterRecord& record);
// After a right answer, or when Review shows a character: only with "Speak
// Pinyin" on.
void speakReadingsIfOn(const CharacterRecord& record);
// Speaks the readings when `at` lies in `pronunciation` (a tap on the text
// of a pane).
void speakReadingsOnTap(const CharacterRecord& record, Point at, const Rect& pronunciation);

bool speakPinyinOn();
void setSpeakPinyinOn(bool on);
