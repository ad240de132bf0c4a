/*
 * Speaks a record's stored pinyin. The option and tap variants each test one condition, then share
 * speakReadings, which does the length check.
 */
#include "widgets/speak_readings.h"

#include "data/settings.h"
#include "platform/speech.h"
#include "widgets/drawing/drawing_helpers.h"

void speakReadings(const CharacterRecord& record) {
    if (record.pinyinLength == 0) return;
    speakPinyin(storedText(record.pinyin, record.pinyinLength, kPinyinUnits - 1));
}

void speakReadingsIfOn(const CharacterRecord& record) {
    if (speakPinyinOn()) speakReadings(record);
}

void speakReadingsOnTap(const CharacterRecord& record, Point at, const Rect& pronunciation) {
    if (rectContains(pronunciation, at)) speakReadings(record);
}

// The stored flag is inverted: 0 means on, anything else off.
bool speakPinyinOn() { return settings::getSetting(settings::kSpeakPinyinOff) == 0; }

void setSpeakPinyinOn(bool on) { settings::setSetting(settings::kSpeakPinyinOff, on ? 0 : 1); }
