#include "tests/support/real_characters.h"

#include "data/character_list.h"
#include "platform/program_files.h"

const std::vector<CharacterRecord>& realCharacters() {
    static const std::vector<CharacterRecord> records = [] {
        const std::string saved = programDirectory();
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        std::vector<CharacterRecord> out(std::size_t(clist::kDatabaseCharacters) + 1);
        for (std::int32_t id = 1; id <= clist::kDatabaseCharacters; ++id)
            if (const CharacterRecord* record = chars::readCharacter(id)) out[std::size_t(id)] = *record;
        chars::closeDatabase();
        setProgramDirectory(saved);
        return out;
    }();
    return records;
}

std::int32_t realIdOf(char16_t hanzi) {
    const std::vector<CharacterRecord>& records = realCharacters();
    for (std::size_t id = 1; id < records.size(); ++id)
        if (records[id].character == hanzi) return std::int32_t(id);
    return 0;
}
