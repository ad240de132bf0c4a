/*
 * Supplies a fixed table of characters, writes it as the character database of a temporary program
 * directory, and finds the two main screen panels in a dumped window tree. The table serves both
 * sides: the constructor stores it, and tests take their expected texts from it by id.
 */
#include "main_screen_fixture.h"

#include "platform/unicode.h"

const std::vector<TestCharacter>& testCharacters() {
    // The index is the id, so the blank entry 0 has to stay and new characters go at the end.
    static const std::vector<TestCharacter> characters = {
        {0, "", ""},
        {u'的', "of, possessive particle", "de5, di2, di4"},
        {u'一', "one, a, an, alone", "yi1"},
        {u'是', "is, are, am, yes, to be, correct, right, this, that, indeed", "shi4"},
        {u'不', "no, not", "bu4"},
        {u'了', "to finish, done", "le5, liao3"},
        {u'在', "at, in, exist", "zai4"},
        {u'人', "man, person, people", "ren2"},
        {u'有', "to have, there is", "you3"},
        {u'我', "I, me, my", "wo3"},
        {u'他', "he, him", "ta1"},
        {u'這', "this, these", "zhe4"},
        {u'中', "within, among, middle, center", "zhong1"},
    };
    return characters;
}

// The id is not range-checked; callers pass 1 to 12.
std::string hanziUtf8(int id) { return toUtf8(std::u16string(1, testCharacters()[std::size_t(id)].hanzi)); }

MainScreenDirectory::MainScreenDirectory() {
    std::vector<FixtureCharacter> characters;
    for (const TestCharacter& c : testCharacters())
        characters.push_back(FixtureCharacter{c.hanzi, fromUtf8(c.meaning), fromUtf8(c.pinyin), 1, {}});
    writeCharacters(characters);
}

namespace {

// Matches the top edge in screen coordinates, 34 or 108 for the callers below; without a match the
// result is an empty object.
nlohmann::json panelAt(const nlohmann::json& tree, int top) {
    for (const auto& w : windowsOfClass(tree, "FWClass"))
        if (w["rect"][1].get<int>() == top) return w;
    return nlohmann::json::object();
}

}  // namespace

// The main window lies at y 26 on the screen; the panels at 8 and 82 in it.
nlohmann::json statisticsPanel(const nlohmann::json& tree) { return panelAt(tree, 26 + 8); }
nlohmann::json detailPane(const nlohmann::json& tree) { return panelAt(tree, 26 + 82); }
