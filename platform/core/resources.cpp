// The program's resources.
#include "platform/resources.h"

#include <map>

namespace {

const std::map<int, std::u16string_view>& stringTable() {
    static const std::map<int, std::u16string_view> table{
        {1, u"Penvesta Chinese (Traditional)"},
        {104, u"Exercises"},
        {110, u"About"},
        {111, u"Options"},
    };
    return table;
}

const MenuTemplate kMenu102{{
    PopupTemplate{{
        {50000, u"Do All Exercises"},
        {0, u""},
        {50001, u"Meaning Multichoice"},
        {50002, u"Pinyin Multichoice"},
        {50003, u"Tones Exercise"},
        {50004, u"Stroke Order"},
        {50005, u"Grid Search"},
        {0, u""},
        {50006, u"Stroke Practice"},
    }},
    PopupTemplate{{
        {50008, u"Autoprogress this exercise"},
        {50010, u"Speak Pinyin"},
        {0, u""},
        {50009, u"Reset Database"},
    }},
    PopupTemplate{{
        {41001, u"About.."},
        {41003, u"Help.."},
    }},
}};

const MenuBarTemplate kMenuBar102{102, {{40001, 104, 0}, {40002, 111, 1}, {40004, 110, 2}}};

const AcceleratorTable kAccelerators3{{
    {'A', ModControl, 41001},
    {'Q', ModControl, 1},
}};

constexpr char16_t kAboutText[] =
    u"\uFEFF"
    u"Penvesta Chinese (Traditional) teaches the 1000 most common simplified Chinese characters (hanzi). "
    u"The program teaches each hanzi's meaning, pronunciations and stroke order.\r\n\r\n"
    u"The program is structured around a Learning List which contains a subset of the total 1000 hanzi. "
    u"Characters move off the Learning List only after the correct answer is given in each exercise - "
    u"one wrong answer and all exercises must be attempted again.\r\n\r\n"
    u"Penvesta Chinese, 2026. Credits for the character data: CREDITS.txt in the program folder.";

}  // namespace

std::u16string loadString(int id) {
    auto it = stringTable().find(id);
    return it == stringTable().end() ? std::u16string() : std::u16string(it->second);
}

const MenuTemplate* loadMenu(int id) { return id == 102 ? &kMenu102 : nullptr; }

const MenuBarTemplate* loadMenuBar(int id) { return id == 102 ? &kMenuBar102 : nullptr; }

const AcceleratorTable* loadAccelerators(int id) { return id == 3 ? &kAccelerators3 : nullptr; }

std::u16string_view loadTextResource(std::string_view type, int id) {
    if (type == "TEXT" && id == 51000) return std::u16string_view(kAboutText, sizeof(kAboutText) / 2 - 1);
    return {};
}
