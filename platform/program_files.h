#pragma once
// The program directory and whole-file access to the files in it.
#include <cstdint>
#include <string>
#include <vector>

// The directory of the running executable, ending with "/". Every data file is
// opened as this directory followed by a relative name ("chars.dat", "res/2.wav").
const std::string& programDirectory();
void setProgramDirectory(const std::string& directory);

// The directory of the running executable (from /proc/self/exe), ending with "/".
std::string executableDirectory();

// programDirectory() + relativeName.
std::string programFile(const std::string& relativeName);

// Replaces the whole file atomically: the bytes go to a temporary file in the
// same directory, are flushed to disk and renamed over the old file, so a
// reader always finds either the old or the new complete file. Returns false
// (leaving the old file untouched) when anything fails.
bool replaceFile(const std::string& path, const void* bytes, std::size_t size);

// Reads the whole file. Returns false when it cannot be opened.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Reads at most `capacity` bytes from the start of the file into `out`.
// Returns the number of bytes read, or -1 when the file cannot be opened.
long readFileInto(const std::string& path, void* out, std::size_t capacity);

bool fileExists(const std::string& path);
