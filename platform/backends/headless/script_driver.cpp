// The script interpreter of headless runs.
#include "platform/backends/headless/script_driver.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/backend.h"
#include "platform/calendar.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/menu.h"
#include "platform/png_image.h"
#include "platform/unicode.h"

namespace window_system {
bool messageWaiting();
}

int shotScale(const std::string& word) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || v < 1 || v > kLargestScale) return 0;
    return int(v);
}

namespace {

struct Line {
    int number = 0;
    std::string text;
};

struct ScriptState {
    std::string name = "script";  // the host's, in front of a failed command
    bool open = false;
    bool fromStdin = false;
    std::vector<Line> lines;  // whole file
    std::size_t next = 0;
    int stdinLineNumber = 0;
    void (*cleanup)() = nullptr;
    void (*endHandler)(int) = nullptr;
    // A command that needs several turns of the program.
    enum class Pending { None, Wait, MenuItem } pending = Pending::None;
    std::int64_t waitUntil = 0;
    std::u16string menuItem;
    Line current;
} gScript;

[[noreturn]] void finish(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (gScript.cleanup) gScript.cleanup();
    if (gScript.endHandler) {
        void (*handler)(int) = gScript.endHandler;
        gScript.open = false;
        handler(code);
    }
    // Nothing needs saving (every file is written when it changes), and an
    // animation thread may still be asleep: leave without unwinding.
    std::_Exit(code);
}

[[noreturn]] void fail(const std::string& reason) {
    std::fprintf(stderr, "%s: line %d: %s: %s\n", gScript.name.c_str(), gScript.current.number,
                 gScript.current.text.c_str(), reason.c_str());
    finish(1);
}

std::string escapeLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out.push_back(c);
    }
    return out;
}

// --- Parsing -------------------------------------------------------------------

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Removes a comment: "#" at the start or after a blank, outside quotes.
std::string stripComment(const std::string& s) {
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quoted && c == '\\') {
            ++i;
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    }
    return s;
}

// Splits into words; "double quotes" group words, with \" \\ \n \t escapes.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string word;
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < s.size()) {
                    char e = s[++i];
                    word.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
                } else {
                    word.push_back(s[i]);
                }
                ++i;
            }
            if (i >= s.size()) fail("a quote is not closed");
            ++i;
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') word.push_back(s[i++]);
        }
        out.push_back(word);
    }
    return out;
}

// The text argument of tapon, expect and type: the rest of the line, or one
// quoted string.
std::string restText(const std::string& rest) {
    std::string t = trim(rest);
    if (!t.empty() && t.front() == '"') {
        std::vector<std::string> w = words(t);
        if (w.size() != 1) fail("expected one quoted text");
        return w[0];
    }
    return t;
}

int number(const std::string& word) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || v < INT_MIN || v > INT_MAX) fail("\"" + word + "\" is not a number");
    return int(v);
}

// --- Reading commands ------------------------------------------------------------

std::optional<Line> nextLine() {
    while (true) {
        Line line;
        if (gScript.fromStdin) {
            std::fflush(stdout);
            std::string text;
            if (!std::getline(std::cin, text)) return std::nullopt;
            line = Line{++gScript.stdinLineNumber, text};
        } else {
            if (gScript.next >= gScript.lines.size()) return std::nullopt;
            line = gScript.lines[gScript.next++];
        }
        if (!trim(stripComment(line.text)).empty()) return line;
    }
}

bool commandsLeft() {
    for (std::size_t i = gScript.next; i < gScript.lines.size(); ++i)
        if (!trim(stripComment(gScript.lines[i].text)).empty()) {
            gScript.current = gScript.lines[i];
            return true;
        }
    return false;
}

// --- Input helpers ---------------------------------------------------------------------

void stylus(Msg kind, int x, int y) { inputStylus(kind, Point{x, y}); }

void tapAt(Point p) {
    stylus(Msg::StylusDown, p.x, p.y);
    stylus(Msg::StylusUp, p.x, p.y);
}

Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> names{
        {"enter", KeyEnter},   {"return", KeyEnter},   {"up", KeyUp},         {"down", KeyDown},
        {"left", KeyLeft},     {"right", KeyRight},    {"tab", KeyTab},       {"escape", KeyEscape},
        {"esc", KeyEscape},    {"backspace", KeyBackspace}, {"delete", KeyDelete}, {"space", KeySpace},
        {"home", KeyHome},     {"end", KeyEnd},        {"pageup", KeyPageUp}, {"pagedown", KeyPageDown},
        {"ctrl", KeyControl},  {"control", KeyControl}, {"shift", KeyShift},  {"alt", KeyAlt},
    };
    return names;
}

// A key press and release, or only one of them (`keydown Ctrl` holds Ctrl
// for the taps that follow, `keyup Ctrl` lets go).
enum class KeyStroke { Press, Down, Up };

void pressKey(const std::string& name, KeyStroke stroke = KeyStroke::Press) {
    int modifiers = 0;
    std::string rest = name;
    while (true) {
        std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        std::string mod = rest.substr(0, plus);
        std::transform(mod.begin(), mod.end(), mod.begin(), ::tolower);
        if (mod == "ctrl" || mod == "control") modifiers |= ModControl;
        else if (mod == "shift") modifiers |= ModShift;
        else if (mod == "alt") modifiers |= ModAlt;
        else fail("unknown modifier \"" + mod + "\"");
        rest = rest.substr(plus + 1);
    }
    int key = 0;
    std::string lower = rest;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (auto it = keyNames().find(lower); it != keyNames().end()) key = it->second;
    else if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) key = std::toupper(rest[0]);
    else if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1])))
        key = KeyF1 + number(lower.substr(1)) - 1;
    else fail("unknown key \"" + rest + "\"");
    if (stroke != KeyStroke::Up) inputKey(Msg::KeyDown, key, modifiers);
    if (stroke != KeyStroke::Down) inputKey(Msg::KeyUp, key, modifiers);
}

// --- Probes -------------------------------------------------------------------------

// Lets every window that needs it paint, so probes see what the screen shows.
void settlePaints() { paintPendingWindows(); }

bool visibleOnScreen(Window w) { return isWindowVisible(w) && !regionIsEmpty(visibleScreenRegion(w)); }

nlohmann::ordered_json windowJson(Window w) {
    nlohmann::ordered_json j;
    Rect r = windowRect(w);
    j["class"] = windowClassName(w);
    j["caption"] = toUtf8(windowTitle(w));
    j["rect"] = {r.left, r.top, rectWidth(r), rectHeight(r)};
    j["visible"] = isWindowVisible(w);
    j["enabled"] = acceptsInput(w);
    j["focused"] = focusWindow() == w;
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const ShownText& t : shownTexts(w)) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "0x%06X", unsigned(t.color & 0xFFFFFF));
        nlohmann::ordered_json text = {{"x", t.rect.left},         {"y", t.rect.top},
                                       {"width", rectWidth(t.rect)}, {"height", rectHeight(t.rect)},
                                       {"text", toUtf8(t.text)},     {"color", colour}};
        if (t.cut) text["cut"] = true;
        texts.push_back(std::move(text));
    }
    j["texts"] = texts;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (Window c : childWindows(w)) children.push_back(windowJson(c));
    j["children"] = children;
    return j;
}

void writeTree(const std::string& path) {
    nlohmann::ordered_json tree = nlohmann::ordered_json::array();
    for (Window w : topLevelWindows()) tree.push_back(windowJson(w));
    std::ofstream out(path);
    if (!out) fail("cannot write " + path);
    out << tree.dump(2) << "\n";
}

void writeShot(const std::string& path, int scale) {
    const std::uint32_t* pixels = composeScreenAt(scale);
    if (!pixels) fail("the surfaces are not drawn at scale " + std::to_string(scale) + " (see --shot-scale)");
    Size s = screenSize();
    if (!writePng(path, pixels, s.cx * scale, s.cy * scale)) fail("cannot write " + path);
}

// The front-most visible, enabled window whose caption is the text or which
// shows it; the point to tap on it.
bool findTappable(const std::u16string& text, Point& where) {
    std::u16string wanted = normaliseText(text);
    for (Window w : windowsFrontToBack()) {
        if (!visibleOnScreen(w) || !acceptsInput(w)) continue;
        if (!wanted.empty() && normaliseText(windowTitle(w)) == wanted) {
            where = centre(windowRect(w));
            return true;
        }
        Rect r;
        if (windowShowsText(w, text, &r)) {
            where = centre(r);
            return true;
        }
    }
    return false;
}

bool anyWindowShows(const std::u16string& text) {
    for (Window w : windowsFrontToBack())
        if (visibleOnScreen(w) && windowShowsText(w, text)) return true;
    return false;
}

// --- Commands ----------------------------------------------------------------------

// What a command handler gets: its name (several commands share a handler),
// the words after it and the rest of the line as it stands (the texts of
// tapon, type, expect and echo).
struct CommandLine {
    std::string name;
    std::vector<std::string> args;
    std::string rest;
};

// Each handler returns true when it gave the program something to do.
bool stylusCommand(const CommandLine& c) {
    Msg kind = c.name == "down" ? Msg::StylusDown : c.name == "move" ? Msg::StylusMove : Msg::StylusUp;
    stylus(kind, number(c.args[0]), number(c.args[1]));
    return true;
}

bool tapCommand(const CommandLine& c) {
    tapAt(Point{number(c.args[0]), number(c.args[1])});
    return true;
}

bool dragCommand(const CommandLine& c) {
    int x1 = number(c.args[0]), y1 = number(c.args[1]), x2 = number(c.args[2]), y2 = number(c.args[3]);
    int steps = c.args.size() == 5 ? number(c.args[4]) : 10;
    if (steps < 1) fail("STEPS must be at least 1");
    stylus(Msg::StylusDown, x1, y1);
    for (int i = 1; i <= steps; ++i) stylus(Msg::StylusMove, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    stylus(Msg::StylusUp, x2, y2);
    return true;
}

bool tapOnCommand(const CommandLine& c) {
    std::u16string wanted = fromUtf8(restText(c.rest));
    settlePaints();
    Point p;
    if (!findTappable(wanted, p)) fail("no visible, enabled window shows this text");
    tapAt(p);
    return true;
}

bool wheelCommand(const CommandLine& c) {
    inputWheel(Point{number(c.args[0]), number(c.args[1])}, number(c.args[2]));
    return true;
}

bool keyCommand(const CommandLine& c) {
    pressKey(c.args[0], c.name == "key" ? KeyStroke::Press : c.name == "keydown" ? KeyStroke::Down : KeyStroke::Up);
    return true;
}

bool typeCommand(const CommandLine& c) {
    for (char16_t unit : fromUtf8(restText(c.rest))) inputChar(unit);
    return true;
}

// Opens the pop-up of the menu bar button; the item is chosen on the next
// turn, once the pop-up is shown (continuePending).
bool menuCommand(const CommandLine& c) {
    settlePaints();
    Window bar = Window::None;
    for (Window w : topLevelWindows())
        if (windowClassName(w) == "PenvMenuBar" && isWindowVisible(w)) bar = w;
    if (bar == Window::None) fail("there is no menu bar");
    std::u16string top = normaliseText(fromUtf8(c.args[0]));
    for (const MenuBarButtonInfo& b : menuBarButtons(bar)) {
        if (normaliseText(b.caption) != top) continue;
        if (openMenuPopup() != Window::None) tapAt(Point{0, 0});  // close what is open
        tapAt(centre(b.screenRect));
        gScript.pending = ScriptState::Pending::MenuItem;
        gScript.menuItem = fromUtf8(c.args[1]);
        return true;
    }
    fail("the menu bar has no menu \"" + c.args[0] + "\"");
}

bool waitCommand(const CommandLine& c) {
    int ms = number(c.args[0]);
    if (ms < 0) fail("cannot wait a negative time");
    gScript.pending = ScriptState::Pending::Wait;
    gScript.waitUntil = currentTime() + ms;
    return true;
}

bool shotCommand(const CommandLine& c) {
    int scale = c.args.size() == 2 ? shotScale(c.args[1]) : 1;
    if (scale == 0) fail("the scale must be a whole number from 1 to " + std::to_string(kLargestScale));
    settlePaints();
    writeShot(c.args[0], scale);
    return false;
}

bool treeCommand(const CommandLine& c) {
    settlePaints();
    writeTree(c.args[0]);
    return false;
}

bool expectCommand(const CommandLine& c) {
    std::u16string wanted = fromUtf8(restText(c.rest));
    settlePaints();
    if (!anyWindowShows(wanted)) fail("no visible window shows this text");
    return false;
}

bool echoCommand(const CommandLine& c) {
    std::printf("%s\n", escapeLine(restText(c.rest)).c_str());
    return false;
}

bool quitCommand(const CommandLine&) { finish(0); }

// The learner's day from now on: runs move through virtual days.
bool dateCommand(const CommandLine& c) {
    int day = 0;
    if (!calendar::parseDate(c.args[0], day)) fail("\"" + c.args[0] + "\" is not a date YYYY-MM-DD");
    calendar::setVirtualToday(day);
    return false;
}

// A command: its name, how many words may follow it (a command that takes
// the rest of the line as its text counts none) and what it does.
struct ScriptCommand {
    const char* name;
    std::size_t fewestArgs, mostArgs;
    bool (*run)(const CommandLine& line);
    const char* usage = nullptr;  // what a wrong count is told, when the counts say too little
};

constexpr std::size_t kAnyCount = SIZE_MAX;

const ScriptCommand kCommands[] = {
    {"down", 2, 2, stylusCommand},
    {"move", 2, 2, stylusCommand},
    {"up", 2, 2, stylusCommand},
    {"tap", 2, 2, tapCommand},
    {"drag", 4, 5, dragCommand, "X1 Y1 X2 Y2 [STEPS]"},
    {"tapon", 0, kAnyCount, tapOnCommand},
    {"wheel", 3, 3, wheelCommand, "X Y NOTCHES"},
    {"key", 1, 1, keyCommand},
    {"keydown", 1, 1, keyCommand},
    {"keyup", 1, 1, keyCommand},
    {"type", 0, kAnyCount, typeCommand},
    {"menu", 2, 2, menuCommand},
    {"wait", 1, 1, waitCommand},
    {"shot", 1, 2, shotCommand},
    {"tree", 1, 1, treeCommand},
    {"expect", 0, kAnyCount, expectCommand},
    {"echo", 0, kAnyCount, echoCommand},
    {"quit", 0, kAnyCount, quitCommand},
    {"date", 1, 1, dateCommand, "YYYY-MM-DD"},
};

// "2 arguments", "1 or 2 arguments", or the command's own usage.
std::string expectedArguments(const ScriptCommand& command) {
    if (command.usage) return command.usage;
    std::string counts = std::to_string(command.fewestArgs);
    if (command.mostArgs != command.fewestArgs) counts += " or " + std::to_string(command.mostArgs);
    return counts + " arguments";
}

// Runs one command; returns true when it gave the program something to do.
bool runCommand(const Line& line) {
    gScript.current = line;
    std::string text = trim(stripComment(line.text));
    std::size_t space = text.find_first_of(" \t");
    CommandLine command;
    command.name = text.substr(0, space);
    command.rest = space == std::string::npos ? std::string() : text.substr(space + 1);
    command.args = words(command.rest);
    for (const ScriptCommand& known : kCommands) {
        if (command.name != known.name) continue;
        if (command.args.size() < known.fewestArgs || command.args.size() > known.mostArgs)
            fail("expected " + expectedArguments(known));
        return known.run(command);
    }
    fail("unknown command \"" + command.name + "\"");
}

// Continues a command that needs more than one turn; true when it is still going.
bool continuePending() {
    using Pending = ScriptState::Pending;
    if (gScript.pending == Pending::Wait) {
        // One event at a time: due timers and the paints of woken threads run
        // before the clock moves on.
        std::int64_t next = virtual_clock::nextEvent();
        if (next <= gScript.waitUntil) {
            virtual_clock::advanceTo(std::max(next, currentTime()));
            return true;
        }
        virtual_clock::advanceTo(gScript.waitUntil);
        gScript.pending = Pending::None;
        return true;
    }
    if (gScript.pending == Pending::MenuItem) {
        gScript.pending = Pending::None;
        settlePaints();
        std::u16string wanted = normaliseText(gScript.menuItem);
        for (const MenuItemInfo& item : openMenuItems()) {
            if (item.separator || normaliseText(item.text) != wanted) continue;
            if (!item.enabled) {
                tapAt(Point{0, 0});
                fail("the menu item is grayed");
            }
            tapAt(centre(item.screenRect));
            return true;
        }
        fail("the menu has no item \"" + toUtf8(gScript.menuItem) + "\"");
    }
    return false;
}

}  // namespace

bool openScript(const std::string& path, std::string& error) {
    void (*handler)(int) = gScript.endHandler;
    std::string name = gScript.name;
    gScript = ScriptState{};
    gScript.endHandler = handler;
    gScript.name = name;
    if (path == "-") {
        gScript.fromStdin = true;
        gScript.open = true;
        return true;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::string text;
    int n = 0;
    while (std::getline(in, text)) gScript.lines.push_back(Line{++n, text});
    gScript.open = true;
    // Shots at another scale need the surfaces drawn at that scale from the
    // start: every surface then draws at both scales.
    for (const Line& line : gScript.lines) {
        std::vector<std::string> w = words(trim(stripComment(line.text)));
        const int scale = w.size() == 3 && w[0] == "shot" ? shotScale(w[2]) : 0;
        if (scale > 1) keepScale(scale);
    }
    return true;
}

void setScriptName(const std::string& name) { gScript.name = name; }

void setScriptCleanup(void (*cleanup)()) { gScript.cleanup = cleanup; }

void setScriptEndHandler(void (*handler)(int exitCode)) { gScript.endHandler = handler; }

void runScriptStep() {
    if (!gScript.open) return;
    if (continuePending()) return;
    while (true) {
        std::optional<Line> line = nextLine();
        if (!line) finish(0);
        if (runCommand(*line)) return;
        std::fflush(stdout);
    }
}

// The program's own exit status is the run's: a start-up that failed (1)
// fails the run even when the script had nothing left to do.
void scriptProgramEnded(int exitCode) {
    if (gScript.pending == ScriptState::Pending::MenuItem) fail("the program ended before the menu opened");
    if (!gScript.fromStdin && commandsLeft()) fail("the program ended before this command");
    finish(exitCode);
}

void printScriptEvent(const std::string& kind, const std::string& text) {
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::printf("%s %s\n", kind.c_str(), escapeLine(line).c_str());
    std::fflush(stdout);
}
