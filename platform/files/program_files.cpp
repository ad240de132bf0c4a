/*
 * Reads, replaces and maps files over plain POSIX calls. The writers fill a temporary file beside
 * the target and rename it into place, so a reader finds the old content or the new, not a
 * mixture. For access at chosen positions a file goes through openForReading, then readAt or
 * mapFile, and at the end closeFile. The program directory and the optional write fault are
 * process-wide and have no lock.
 */
#include "platform/program_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
std::string gProgramDirectory;
WriteFault gWriteFault = nullptr;

// write may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. A call interrupted by a signal is repeated. On false, errno still holds the reason, which
// replaceFileReporting passes on.
bool writeAll(int fd, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Keeps the closing slash: a/b.dat gives a/ and /b.dat gives /. A bare name gives the current
// directory, which flushDirectory can open.
std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

const std::string& programDirectory() { return gProgramDirectory; }

void setProgramDirectory(const std::string& directory) {
    gProgramDirectory = directory;
    if (!gProgramDirectory.empty() && gProgramDirectory.back() != '/') gProgramDirectory += '/';
}

std::string executableDirectory() {
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the length it returns.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    std::string path(buffer, static_cast<std::size_t>(n));
    // A path without a separator is used unchanged.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash + 1);
}

std::string programFile(const std::string& relativeName) { return gProgramDirectory + relativeName; }

std::string temporaryFileOf(const std::string& path) { return path + ".tmp"; }

bool replaceFile(const std::string& path, const void* bytes, std::size_t size) {
    return replaceFileReporting(path, bytes, size) == 0;
}

void setWriteFault(WriteFault fault) { gWriteFault = fault; }

int replaceFileReporting(const std::string& path, const void* bytes, std::size_t size) {
    if (gWriteFault) {
        // A non-zero result is returned as the errno of the write before any file is touched, so
        // the old content stays; zero lets the real write go on.
        if (int error = gWriteFault(path)) return error;
    }
    // One fixed temporary name per file: a write killed half way leaves at
    // most this one file behind, and the next write of the same file clears
    // it and uses it again, so nothing piles up however often writes are cut.
    const std::string temporary = temporaryFileOf(path);
    ::unlink(temporary.c_str());
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // new file gets mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // O_EXCL refuses a name that has appeared again since the unlink, so the bytes go only into a
    // file this call created.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666 & ~mask);
    if (fd < 0) return errno;
    int error = 0;
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the real
    // name on a file without its content.
    if (!writeAll(fd, bytes, size) || ::fsync(fd) != 0) error = errno;
    // Closes after a failed write too, but keeps the first error, which is the one that explains
    // the failure.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the rename itself durable.
    flushDirectory(directoryOf(path));
    return 0;
}

bool replaceRemakeableFile(const std::string& path, const void* bytes, std::size_t size) {
    // mkstemp replaces the X's with a unique ending, so two writers of one path do not share a
    // temporary file. There is no fsync, since lost content can be made again. The file keeps the
    // 0600 mode mkstemp gives it.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes, size);
    // close stands first in the condition so that it runs even when the write failed.
    if (::close(fd) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

// Reports nothing: the rename or removal before it has already taken effect, and only whether it
// outlasts a power cut is at stake.
void flushDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string describeFileError(int error) {
    switch (error) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EROFS: return "the disk is read-only";
        case EACCES:
        case EPERM: return "permission denied";
        case EIO: return "an input/output error";
        case ENOENT: return "it does not exist";
        case ENOTDIR: return "a part of its path is not a directory";
        case EISDIR: return "it is a directory";
        case ELOOP: return "too many symbolic links";
        case ENAMETOOLONG: return "the name is too long";
        default: break;
    }
    std::string text = std::strerror(error);
    // The text follows a path and a colon, so "File exists" becomes "file exists"; a second
    // capital marks an abbreviation, which is left as it is.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// The size is checked twice, by fstat before reading and by count while reading, because the file
// may grow in between. The buffer holds content only when Read is returned, and a reason is given
// only with Unreadable.
FileRead readBoundedFile(const std::string& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes,
                         std::string& reason) {
    bytes.clear();
    reason.clear();
    // O_NONBLOCK: opening a FIFO with no writer would wait for one forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        reason = describeFileError(errno);
        return FileRead::Unreadable;
    }
    struct stat st {};
    FileRead result = FileRead::Read;
    // Asks about the open descriptor, not the path, so the answer concerns the very file that is
    // read below.
    if (::fstat(fd, &st) != 0) {
        reason = describeFileError(errno);
        result = FileRead::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? "it is a directory, not a file" : "it is not a regular file";
        result = FileRead::Unreadable;
    } else if (std::uint64_t(st.st_size) > maxSize) {
        reason = "it is larger than its format allows (" + std::to_string(st.st_size) + " bytes, at most " +
                 std::to_string(maxSize) + ")";
        result = FileRead::Unreadable;
    }
    if (result == FileRead::Read) {
        // One byte past the limit tells a file that grew since the fstat. The
        // buffer starts at the file's size and grows only if the file did, so
        // a small file does not cost its format's largest size.
        bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t total = 0;
        for (;;) {
            // An unchanged 10-byte file starts with 11 bytes of room and ends at a read of zero.
            // If it grows under a limit of 100, the buffer goes 11, 22, 44, 88, 101; once 101
            // bytes are in, the file is too large and reading stops.
            if (total == bytes.size()) {
                if (total > maxSize) break;
                bytes.resize(std::min(bytes.size() * 2, maxSize + 1));
            }
            ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = describeFileError(errno);
                result = FileRead::Unreadable;
                break;
            }
            if (n == 0) break;
            total += std::size_t(n);
        }
        bytes.resize(total);
        if (result == FileRead::Read && total > maxSize) {
            reason = "it is larger than its format allows";
            result = FileRead::Unreadable;
        }
    }
    ::close(fd);
    if (result != FileRead::Read) bytes.clear();
    return result;
}

bool keepDamagedCopy(const std::string& path) {
    const std::string copy = path + ".damaged";
    // The first damaged copy is kept and later damage does not replace it, so false can mean that
    // a copy was already there.
    if (fileExists(copy)) return false;
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    return replaceFile(copy, bytes.data(), bytes.size());
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

// Returns the number of bytes stored, or -1 when the file cannot be opened. A longer file is cut
// at the capacity, so a result equal to it may mean that more follows.
long readFileInto(const std::string& path, void* out, std::size_t capacity) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    auto* p = static_cast<std::uint8_t*>(out);
    std::size_t total = 0;
    while (total < capacity) {
        ssize_t n = ::read(fd, p + total, capacity - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return static_cast<long>(total);
}

// stat follows symbolic links, so a link to a regular file counts, while a directory or a FIFO
// does not.
bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The size is recorded once, and readAt and mapFile go by it afterwards. The caller owns the
// descriptor until closeFile; one still open in the argument must be closed first, because it is
// overwritten here.
bool openForReading(const std::string& path, ReadOnlyFile& file) {
    file = ReadOnlyFile{};
    // O_NONBLOCK: opening a FIFO with no writer would wait for one forever
    // (it has no effect on the reads of a regular file).
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    file = ReadOnlyFile{fd, st.st_size};
    return true;
}

bool readAt(const ReadOnlyFile& file, std::int64_t position, void* out, std::int64_t size) {
    // The whole range must lie inside the recorded size: in a file of 100 bytes, 10 bytes at
    // position 90 pass and 11 do not.
    if (file.descriptor < 0 || position < 0 || size < 0 || position + size > file.size) return false;
    auto* p = static_cast<std::uint8_t*>(out);
    while (size > 0) {
        // pread takes its own offset and leaves the descriptor's position alone. Zero here means
        // the file has become shorter than its recorded size.
        ssize_t n = ::pread(file.descriptor, p, static_cast<std::size_t>(size), position);
        if (n <= 0) return false;
        p += n;
        position += n;
        size -= n;
    }
    return true;
}

MappedFile mapFile(const ReadOnlyFile& file, MapPages pages) {
    // mmap refuses a length of zero, so an empty file gives the same empty result as a failure.
    // The last test matters where size_t is narrower than 64 bits.
    if (file.descriptor < 0 || file.size <= 0 ||
        static_cast<std::uint64_t>(file.size) > std::numeric_limits<std::size_t>::max())
        return {};
    const auto size = static_cast<std::size_t>(file.size);
    // MAP_POPULATE maps every page at once instead of one fault per few pages.
    const int flags = MAP_PRIVATE | (pages == MapPages::AtOnce ? MAP_POPULATE : 0);
    // The mapping outlives the descriptor, so the file may be closed before unmapFile is called.
    void* mapped = ::mmap(nullptr, size, PROT_READ, flags, file.descriptor, 0);
    if (mapped == MAP_FAILED) return {};
    return MappedFile{static_cast<const std::uint8_t*>(mapped), size};
}

void unmapFile(MappedFile& mapped) {
    if (mapped.bytes) ::munmap(const_cast<std::uint8_t*>(mapped.bytes), mapped.size);
    mapped = MappedFile{};
}

void closeFile(ReadOnlyFile& file) {
    if (file.descriptor >= 0) ::close(file.descriptor);
    file = ReadOnlyFile{};
}
