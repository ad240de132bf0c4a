#pragma once
// A fresh program directory for one test, removed afterwards.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct TempProgramDirectory {
    TempProgramDirectory();   // creates it and makes it the program directory
    ~TempProgramDirectory();  // removes it with everything inside
    TempProgramDirectory(const TempProgramDirectory&) = delete;
    TempProgramDirectory& operator=(const TempProgramDirectory&) = delete;

    std::string path;  // ends with "/"
    std::string file(const std::string& name) const { return path + name; }
};

// Copies files (or whole folders) of the build's program directory into `dir`.
void copyAppFiles(const TempProgramDirectory& dir, std::initializer_list<const char*> names);

std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::int32_t> readWords(const std::string& path);
void writeWords(const std::string& path, const std::vector<std::int32_t>& words);
