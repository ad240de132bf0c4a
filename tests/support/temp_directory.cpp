/*
 * Gives a test its own program directory and moves files in and out of it as bytes or 32-bit
 * words. The constructor also makes the new directory the program directory; the destructor only
 * deletes it. The word functions go through the byte functions and keep the machine's byte order.
 */
#include "tests/support/temp_directory.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/program_files.h"

TempProgramDirectory::TempProgramDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "penv-test-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so `pattern` holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern + "/";
    setProgramDirectory(path);
}

TempProgramDirectory::~TempProgramDirectory() {
    std::error_code ignored;
    // Gives the owner back the rights a test may have taken from the directory, without which it
    // could not be emptied.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

void copyAppFiles(const TempProgramDirectory& dir, std::initializer_list<const char*> names) {
    namespace fs = std::filesystem;
    for (const char* name : names)
        fs::copy(fs::path(PENV_APP_DIR) / name, dir.file(name),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::int32_t> readWords(const std::string& path) {
    auto bytes = readBytes(path);
    // Bytes after the last whole word are dropped: 10 bytes give 2 words.
    std::vector<std::int32_t> words(bytes.size() / 4);
    if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * 4);
    return words;
}

void writeWords(const std::string& path, const std::vector<std::int32_t>& words) {
    std::vector<std::uint8_t> bytes(words.size() * 4);
    if (!bytes.empty()) std::memcpy(bytes.data(), words.data(), bytes.size());
    writeBytes(path, bytes);
}
