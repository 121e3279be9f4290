#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vexa::platform {

/// How a file is opened. Without `read` it is created or emptied.
struct FileOptions {
    bool read = false;
    bool write = false;
    bool unbuffered = false;
    bool sequential = false;
    bool random = false;
    bool shareRead = false;
    bool shareWrite = false;
    bool shareDelete = false;
};

/// An open file of the operating system. It has no position: each transfer names its own.
/// Failures are `std::ios_base::failure` with "bad <operation>: " and the system's message.
class File {
public:
    File(const std::string& path, const FileOptions& options);
    File(const std::wstring& path, const FileOptions& options);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    /// Closes the file and ignores a failure.
    ~File();

    bool isOpen() const { return handle_ != closed; }
    void close();

    /// The unit of position, length and address in unbuffered transfers.
    std::int64_t sectorSize() const { return sectorSize_; }
    std::int64_t size() const;

    /// The number of bytes read; 0 at the end of the file.
    std::int64_t read(std::int64_t position, std::span<char> target);
    /// Writes all of `source`.
    void write(std::int64_t position, std::span<const char> source);
    void truncate(std::int64_t size);

    /// Fails as the system does for a position before the start of a file.
    [[noreturn]] static void failNegativeSeek();

private:
    static constexpr std::intptr_t closed = -1;
    static constexpr std::int64_t defaultSectorSize = 512;

    std::intptr_t handle_ = closed;
    std::int64_t sectorSize_ = defaultSectorSize;
    bool unbuffered_ = false;
};

} // namespace vexa::platform
