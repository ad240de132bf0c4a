/*
 * Reads the build's character records into a table kept for the process, and looks up ids in it.
 */
#include "tests/support/real_characters.h"

#include "data/character_list.h"
#include "platform/program_files.h"

void inBuildDatabase(const std::function<void()>& read) {
    const std::string saved = programDirectory();
    setProgramDirectory(std::string(PENV_APP_DIR) + "/");
    // Closed on both sides of the read, so that a database opened under one directory does not
    // serve reads under the other.
    chars::closeDatabase();
    read();
    chars::closeDatabase();
    setProgramDirectory(saved);
}

const std::vector<CharacterRecord>& realCharacters() {
    static const std::vector<CharacterRecord> records = [] {
        // One entry more than there are characters, so that an id is its own index.
        std::vector<CharacterRecord> out(std::size_t(clist::kDatabaseCharacters) + 1);
        inBuildDatabase([&] {
            for (std::int32_t id = 1; id <= clist::kDatabaseCharacters; ++id)
                if (const CharacterRecord* record = chars::readCharacter(id)) out[std::size_t(id)] = *record;
        });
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
