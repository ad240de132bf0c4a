/*
 * Checks the settings store against a real penv.opt in a temporary program directory: 69 words of
 * 32 bits, one per slot. Each test loads the settings after preparing the directory, then compares
 * getSetting with expectations and, where storage matters, with the file read back.
 */
#include <gtest/gtest.h>

#include "data/settings.h"
#include "tests/support/temp_directory.h"

namespace {

using settings::getSetting;

TEST(SettingsTest, AMissingFileIsCreatedWithTheDefaults) {
    TempProgramDirectory dir;
    settings::loadSettings();
    auto words = readWords(dir.file("penv.opt"));
    ASSERT_EQ(words.size(), 69u);
    std::vector<std::int32_t> expected(69, 0);
    // The broad fill comes first because the next two loops overwrite parts of it; slots 0 and 34
    // to 68 keep 0.
    for (int s = 1; s <= 33; ++s) expected[s] = -65000;
    for (int s : {15, 16, 17, 18, 19, 20, 24, 27, 33}) expected[s] = 1;
    for (int s : {21, 22, 23}) expected[s] = 0;
    EXPECT_EQ(words, expected);
    for (int s = 0; s < 69; ++s) EXPECT_EQ(getSetting(s), expected[s]) << "slot " << s;
}

TEST(SettingsTest, SlotMinusOneReadsMinusOneAndOthersOutsideAreIgnored) {
    TempProgramDirectory dir;
    settings::loadSettings();
    EXPECT_EQ(getSetting(-1), -1);
    EXPECT_EQ(getSetting(69), 0);
    settings::setSetting(69, 5);     // nothing to write into
    settings::setSetting(-1, 5);
    EXPECT_EQ(readWords(dir.file("penv.opt")).size(), 69u);
}

TEST(SettingsTest, SetSettingWritesThroughAndAShortFileLeavesZeros) {
    TempProgramDirectory dir;
    writeWords(dir.file("penv.opt"), {7, 8, 9});
    settings::loadSettings();
    EXPECT_EQ(getSetting(2), 9);
    EXPECT_EQ(getSetting(3), 0);
    EXPECT_EQ(getSetting(68), 0);
    // One write turns the three-word file into a full one of 69.
    settings::setSetting(17, 0);
    auto words = readWords(dir.file("penv.opt"));
    ASSERT_EQ(words.size(), 69u);
    EXPECT_EQ(words[0], 7);
    EXPECT_EQ(words[17], 0);
    EXPECT_EQ(words[16], 0);
}

}  // namespace
