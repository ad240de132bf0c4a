/*
 * Builds a throwaway directory for one scripted program run and turns what the run leaves there
 * into values a test can compare. Constructing the object writes the character database and copies
 * the libraries; a test may then write learner files, call the run, and read the results while the
 * object still lives. Learner files pass through one pair of 32-bit word converters, which the
 * list and score methods wrap with their own layouts. The free functions at the end search a
 * parsed window tree, and answer with empty values when nothing matches.
 */
#include "program_directory.h"

#include <filesystem>
#include <fstream>

#include "../support/chars_fixture.h"

namespace {

// Widens byte by byte, so it suits ASCII text only, which all meanings and pinyin in the table
// are.
std::u16string utf16(const char* text) {
    std::u16string out;
    for (const char* p = text; *p; ++p) out.push_back(char16_t(*p));
    return out;
}

// A file that can't be opened gives an empty vector, not an error; the readers of learner files
// build on that.
std::vector<std::uint8_t> slurpBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The position in the vector is the id, so reordering or inserting entries changes the ids that
// tests use.
const std::vector<TestCharacter>& testCharacters() {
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

// Encodes each 16-bit unit by itself, which is right for characters that fit in one unit. U+4E00,
// for example, takes the last branch and becomes E4 B8 80.
std::string utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string hanziUtf8(int id) { return utf8(std::u16string(1, testCharacters()[std::size_t(id)].hanzi)); }

ProgramDirectory::ProgramDirectory() : path(scratchDirectory()) {
    std::vector<FixtureCharacter> characters;
    for (const TestCharacter& c : testCharacters())
        characters.push_back(FixtureCharacter{c.hanzi, utf16(c.meaning), utf16(c.pinyin), 1, {}});
    std::vector<std::uint8_t> database = buildCharsDat(characters);
    // The temporary stream closes at the end of the statement, so the database is complete on disk
    // before any run.
    std::ofstream(file("chars.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(database.data()), std::streamsize(database.size()));
    // A library that isn't in the application folder is skipped, and the directory is then set up
    // without it.
    for (const char* library : {"ag.dll", "picmain.dll"}) {
        std::string source = std::string(PENV_APP_DIR) + "/" + library;
        if (std::filesystem::exists(source)) std::filesystem::copy_file(source, file(library));
    }
}

ProgramDirectory::~ProgramDirectory() { std::filesystem::remove_all(path); }

ProgramRun ProgramDirectory::run(const std::string& script, const std::string& extraArguments) const {
    // Output files named without a directory go into the program directory.
    std::string resolved;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        std::string line = script.substr(start, end - start);
        for (const char* command : {"tree ", "shot "})
            if (line.rfind(command, 0) == 0 && line.find('/') == std::string::npos)
                line = command + path + line.substr(5);
        // Each line gets its newline back, including a last line that had none. Both commands are
        // five characters long with their blank, so `tree a.json` becomes `tree `, the directory,
        // then `a.json`.
        resolved += line + "\n";
        start = end + 1;
    }
    return runScript(resolved, "--dir " + path + " " + extraArguments);
}

// Words are little-endian. Up to three odd bytes at the end are dropped: 10 bytes give 2 words,
// and a missing file gives none.
std::vector<std::int32_t> ProgramDirectory::words(const std::string& name) const {
    std::vector<std::uint8_t> bytes = slurpBytes(file(name));
    std::vector<std::int32_t> out(bytes.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::int32_t(std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                              std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24);
    return out;
}

// The inverse of words(), low byte first; an existing file is replaced as a whole.
void ProgramDirectory::writeWords(const std::string& name, const std::vector<std::int32_t>& values) const {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t v : values)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(std::uint32_t(v) >> shift));
    std::ofstream(file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::int32_t> ProgramDirectory::learningList() const {
    std::vector<std::int32_t> all = words("llist.dat");
    // Without a first word there is no count to step over, and begin() + 1 would pass the end.
    if (all.empty()) return all;
    return std::vector<std::int32_t>(all.begin() + 1, all.end());
}

std::vector<std::int32_t> ProgramDirectory::scoresOf(int id) const {
    std::vector<std::int32_t> all = words("scores.dat");
    // Record id covers words 20 * id to 20 * id + 19, so id 2 needs at least 60 words. A shorter
    // or missing file gives an empty result.
    if (all.size() < std::size_t(20 * (id + 1))) return {};
    return std::vector<std::int32_t>(all.begin() + 20 * id, all.begin() + 20 * (id + 1));
}

void ProgramDirectory::writeLearningList(const std::vector<std::int32_t>& ids) const {
    std::vector<std::int32_t> values{std::int32_t(ids.size())};
    values.insert(values.end(), ids.begin(), ids.end());
    writeWords("llist.dat", values);
}

// Writes a full table of 1001 records, with zeros wherever no slot is given. Ids must lie in 0 to
// 1000 and a record may hold at most 20 slots, since more would run into the next one.
void ProgramDirectory::writeScores(const std::vector<std::pair<int, std::vector<std::int32_t>>>& records) const {
    std::vector<std::int32_t> all(1001 * 20, 0);
    for (const auto& [id, slots] : records)
        for (std::size_t s = 0; s < slots.size(); ++s) all[std::size_t(id) * 20 + s] = slots[s];
    writeWords("scores.dat", all);
}

nlohmann::json ProgramDirectory::tree(const std::string& name) const {
    std::ifstream in(file(name));
    // With exceptions turned off, a missing or malformed file yields a discarded value, which is
    // no array, so allWindows() finds nothing in it.
    return nlohmann::json::parse(in, nullptr, false);
}

// --- The window tree --------------------------------------------------------

namespace {

// A window goes in before its children, and each copy keeps its whole subtree.
void collect(const nlohmann::json& window, std::vector<nlohmann::json>& out) {
    out.push_back(window);
    if (window.contains("children"))
        for (const auto& child : window["children"]) collect(child, out);
}

}  // namespace

// Expects the array of top-level windows; a single window object gives an empty result.
std::vector<nlohmann::json> allWindows(const nlohmann::json& tree) {
    std::vector<nlohmann::json> out;
    if (tree.is_array())
        for (const auto& top : tree) collect(top, out);
    return out;
}

std::vector<nlohmann::json> windowsOfClass(const nlohmann::json& tree, const std::string& className) {
    std::vector<nlohmann::json> out;
    for (const auto& w : allWindows(tree))
        if (w.value("class", "") == className) out.push_back(w);
    return out;
}

// An entry without a text counts as an empty string, so positions still match the drawing order.
std::vector<std::string> textsOf(const nlohmann::json& window) {
    std::vector<std::string> out;
    if (window.contains("texts"))
        for (const auto& t : window["texts"]) out.push_back(t.value("text", ""));
    return out;
}

// The whole text must be equal; a part of it is no match.
bool shows(const nlohmann::json& window, const std::string& text) {
    for (const std::string& t : textsOf(window))
        if (t == text) return true;
    return false;
}

// Takes the first match in depth-first order. With no match the empty object can still go to
// shows(), which then returns false.
nlohmann::json buttonWithCaption(const nlohmann::json& tree, const std::string& caption) {
    for (const auto& w : windowsOfClass(tree, "ButtonClassWndClass"))
        if (shows(w, caption)) return w;
    return nlohmann::json::object();
}

namespace {

// Compares the second rect value, the top edge in screen coordinates, exactly: 34 for the
// statistics panel and 108 for the detail pane.
nlohmann::json panelAt(const nlohmann::json& tree, int top) {
    for (const auto& w : windowsOfClass(tree, "FWClass"))
        if (w["rect"][1].get<int>() == top) return w;
    return nlohmann::json::object();
}

}  // namespace

// The main window lies at y 26 on the screen; the panels at 8 and 82 in it.
nlohmann::json statisticsPanel(const nlohmann::json& tree) { return panelAt(tree, 26 + 8); }
nlohmann::json detailPane(const nlohmann::json& tree) { return panelAt(tree, 26 + 82); }
