// Numbered pinyin as the voice is given it: readings split at the commas,
// ü spelled "v" (the voice reads "u:" as u and a colon).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/speech/spoken_readings.h"
#include "platform/unicode.h"

namespace {

struct Case {
    const char16_t* text;
    std::vector<std::string> readings;
};

TEST(SpokenReadings, SplitAndSpelledForTheVoice) {
    const Case cases[] = {
        {u"yi1", {"yi1"}},
        {u"de5, di2, di4", {"de5", "di2", "di4"}},
        {u"nü3", {"nv3"}},
        {u"lüe4, Lü4", {"lve4", "lv4"}},
        {u"nu:3", {"nv3"}},              // the CEDICT spelling
        {u"ma", {"ma"}},                 // no tone digit: the voice says it toneless
        {u"hao3,hao4 ", {"hao3", "hao4"}},
        {u"", {}},
        {u", ,", {}},
        {u"zhong1\u4E2D", {"zhong1"}},  // what the voice cannot read is left out
    };
    for (const Case& c : cases) EXPECT_EQ(spokenReadings(c.text), c.readings) << toUtf8(c.text);
}

}  // namespace
