#pragma once
// The search table of the build's real character database, read once in a
// program directory of its own (so that no file of the build is touched).
// Each call makes that directory the program directory again, so a test
// may read records of the real database right after.
#include <filesystem>
#include <string>

#include "browse/search_table.h"
#include "data/character_database.h"
#include "data/character_list.h"
#include "platform/program_files.h"
#include "tests/support/temp_directory.h"

struct RealDatabase {
    TempProgramDirectory directory;
    SearchTable table;

    RealDatabase() {
        copyAppFiles(directory, {"chars.dat"});
        chars::closeDatabase();
        clist::loadCharacterList();
        table = buildSearchTable();
    }
};

inline const SearchTable& realSearchTable() {
    static RealDatabase database;
    setProgramDirectory(database.directory.path);
    chars::closeDatabase();
    return database.table;
}
