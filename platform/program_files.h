#pragma once
// The program directory and whole-file access to the files in it.
#include <cstddef>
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

// Replaces the whole file atomically: the bytes go to the file's temporary
// file beside it (temporaryFileOf), are flushed to disk and renamed over the
// old file, so a reader always finds either the old or the new complete file.
// Returns false (leaving the old file untouched) when anything fails.
bool replaceFile(const std::string& path, const void* bytes, std::size_t size);
// replaceFile, saying why it failed: 0 when the file was replaced, else the
// errno of the step that failed (ENOSPC, EROFS, EACCES, EIO, ...).
int replaceFileReporting(const std::string& path, const void* bytes, std::size_t size);

// Replaces a file the program can make again (a cache) whole, as
// replaceFile does, but through a temporary name of its own beside it (two
// programs may write the same file at once) and without flushing it to disk:
// a crash may leave it cut short, and its reader must then read it as
// damaged. False (the old file untouched) when anything fails.
bool replaceRemakeableFile(const std::string& path, const void* bytes, std::size_t size);

// The directory part of a path, ending with "/" ("." when it has none).
std::string directoryOf(const std::string& path);

// Flushes a directory's entries (a rename or a removal in it) to disk.
void flushDirectory(const std::string& directory);

// Tests stand in for a failing disk: while a fault is set, replaceFile asks
// it first, and a nonzero errno it returns fails the write with that errno
// before anything is touched. Null (the default) removes it.
using WriteFault = int (*)(const std::string& path);
void setWriteFault(WriteFault fault);

// The reason for an errno in the words a learner reads after "DIR: ":
// "the disk is full", "the disk is read-only", "permission denied", ...
std::string describeFileError(int error);

// The one temporary name replaceFile writes `path` through: path + ".tmp".
std::string temporaryFileOf(const std::string& path);

// Copies the file to path + ".damaged" before the program rewrites a file it
// read as damaged, so that what the learner had is not lost. An existing copy
// is never overwritten: it holds the earliest damage. Returns true when a copy
// was made.
bool keepDamagedCopy(const std::string& path);

// What a bounded read of a file found.
enum class FileRead {
    Read,        // the bytes are the whole file
    Missing,     // no file (nor anything else) under that name
    Unreadable,  // something is there but cannot be read whole: `reason` says why
};
// Reads a regular file of at most `maxSize` bytes. It never blocks on a FIFO
// or a device (opened without waiting, and only a regular file is read) and
// never reads more than maxSize + 1 bytes, so a huge or endless file costs
// nothing. A file larger than maxSize is Unreadable.
FileRead readBoundedFile(const std::string& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes,
                         std::string& reason);

// Reads the whole file. Returns false when it cannot be opened.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Reads at most `capacity` bytes from the start of the file into `out`.
// Returns the number of bytes read, or -1 when the file cannot be opened.
long readFileInto(const std::string& path, void* out, std::size_t capacity);

bool fileExists(const std::string& path);

// A file kept open for reads at any position, for a large file that is read
// a piece at a time (the character database). Empty when not open.
struct ReadOnlyFile {
    int descriptor = -1;
    std::int64_t size = 0;
};
// Opens the file and takes its size; false (and `file` empty) when it cannot
// be opened or is not a regular file. Opened without waiting: a FIFO or a
// device under the name is refused, never waited on.
bool openForReading(const std::string& path, ReadOnlyFile& file);
// Reads exactly `size` bytes at `position`; false when the range does not lie
// inside the file (as its size was at the open) or a read fails.
bool readAt(const ReadOnlyFile& file, std::int64_t position, void* out, std::int64_t size);
// Closes the file; `file` is empty afterwards.
void closeFile(ReadOnlyFile& file);

// A regular file's bytes mapped read-only into memory: reading them needs no
// buffer of their size and no copy, and the pages come straight from the
// page cache. `bytes` is null when the file is empty or cannot be mapped (the
// caller reads it instead). Closing the file leaves the mapping valid.
struct MappedFile {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
};
// Which pages are mapped when: all at once (for a caller that reads the
// whole file), or each as it is first read (a large file read in parts).
enum class MapPages { AtOnce, WhenRead };
MappedFile mapFile(const ReadOnlyFile& file, MapPages pages);
// Unmaps the bytes; `mapped` is empty afterwards.
void unmapFile(MappedFile& mapped);
