#include "platform/program_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {
std::string gProgramDirectory;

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

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}
}  // namespace

const std::string& programDirectory() { return gProgramDirectory; }

void setProgramDirectory(const std::string& directory) {
    gProgramDirectory = directory;
    if (!gProgramDirectory.empty() && gProgramDirectory.back() != '/') gProgramDirectory += '/';
}

std::string executableDirectory() {
    char buffer[PATH_MAX];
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
    // One fixed temporary name per file: a write killed half way leaves at
    // most this one file behind, and the next write of the same file clears
    // it and uses it again, so nothing piles up however often writes are cut.
    const std::string temporary = temporaryFileOf(path);
    ::unlink(temporary.c_str());
    mode_t mask = ::umask(0);
    ::umask(mask);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666 & ~mask);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool keepDamagedCopy(const std::string& path) {
    const std::string copy = path + ".damaged";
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

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool openForReading(const std::string& path, ReadOnlyFile& file) {
    file = ReadOnlyFile{};
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    file = ReadOnlyFile{fd, st.st_size};
    return true;
}

bool readAt(const ReadOnlyFile& file, std::int64_t position, void* out, std::int64_t size) {
    if (file.descriptor < 0 || position < 0 || size < 0 || position + size > file.size) return false;
    auto* p = static_cast<std::uint8_t*>(out);
    while (size > 0) {
        ssize_t n = ::pread(file.descriptor, p, static_cast<std::size_t>(size), position);
        if (n <= 0) return false;
        p += n;
        position += n;
        size -= n;
    }
    return true;
}

void closeFile(ReadOnlyFile& file) {
    if (file.descriptor >= 0) ::close(file.descriptor);
    file = ReadOnlyFile{};
}
