/*
 * Implements `File` with Win32 calls. The helpers for opening and for finding the sector size are
 * templates that take the system functions as arguments, so one body serves both the narrow and
 * the wide form of a path. Reads and writes pass their position in an `OVERLAPPED`, and
 * `transferSize` caps what a single call moves. Errors leave through `fail`, which adds the
 * system's message to the name of the operation.
 */
#include "util/platform/file.h"

#include "vexa/util/text.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <bit>
#include <ios>
#include <memory>

namespace vexa::platform {
namespace {

/// The most that one call is asked to move: a whole number of sectors that fits a DWORD.
constexpr std::size_t largestTransfer = std::size_t{1} << 30;

std::string systemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // The system has no text for some codes, so the number itself is reported.
    if (length == 0)
        return "Unknown error (" + std::to_string(code) + ")";

    // `FormatMessageW` allocated the buffer, and it has to go back through `LocalFree`, also when
    // the conversion throws.
    const std::unique_ptr<void, decltype(&::LocalFree)> owner(buffer, &::LocalFree);
    constexpr const char* whiteSpace = " \t\r\n";
    std::string text = util::toUTF8({buffer, length});
    // System messages end in a line break. For text that is all white space the search gives
    // `npos`, and adding 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(whiteSpace) + 1);
    return text.erase(0, text.find_first_not_of(whiteSpace));
}

// The default argument is evaluated at the call, before any string is built that could disturb the
// last error.
[[noreturn]] void fail(const char* operation, DWORD code = ::GetLastError()) {
    throw std::ios_base::failure("bad " + std::string(operation) + ": " + systemMessage(code));
}

HANDLE native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

DWORD flagIf(bool wanted, DWORD flag) {
    return wanted ? flag : 0;
}

DWORD transferSize(std::size_t size) {
    // A length beyond 32 bits would be cut by the cast, so it is limited first. Callers must
    // expect that less than they asked for is moved.
    return static_cast<DWORD>(std::min(size, largestTransfer));
}

OVERLAPPED startingAt(std::int64_t position) {
    OVERLAPPED place{};
    // The position is split into two 32-bit halves: 0x100000010 gives 0x10 here and 1 in
    // `OffsetHigh`.
    place.Offset = static_cast<DWORD>(position);
    place.OffsetHigh = static_cast<DWORD>(position >> 32);
    return place;
}

template <typename Char, typename CreateCall>
std::intptr_t openHandle(const Char* path, const FileOptions& options, CreateCall createFile) {
    // Access follows both options independently, while `disposition` below depends on `read`
    // alone.
    const DWORD access = flagIf(options.read, GENERIC_READ) | flagIf(options.write, GENERIC_WRITE);
    const DWORD sharing = flagIf(options.shareRead, FILE_SHARE_READ) | flagIf(options.shareWrite, FILE_SHARE_WRITE) |
                          flagIf(options.shareDelete, FILE_SHARE_DELETE);
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | flagIf(options.unbuffered, FILE_FLAG_NO_BUFFERING) |
                        flagIf(options.random, FILE_FLAG_RANDOM_ACCESS) |
                        flagIf(options.sequential, FILE_FLAG_SEQUENTIAL_SCAN);
    // A file opened for reading must exist already; otherwise a new one is made or an old one
    // emptied.
    const DWORD disposition = options.read ? OPEN_EXISTING : CREATE_ALWAYS;
    const HANDLE handle = createFile(path, access, sharing, nullptr, disposition, flags, nullptr);
    // `CreateFile` reports failure with this value and not with null.
    if (handle == INVALID_HANDLE_VALUE)
        fail("open");
    return reinterpret_cast<std::intptr_t>(handle);
}

template <typename Char, typename FullPathCall, typename VolumeCall, typename FreeSpaceCall>
std::int64_t volumeSectorSize(const Char* path, std::int64_t fallback, FullPathCall getFullPathName,
                              VolumeCall getVolumePathName, FreeSpaceCall getDiskFreeSpace) {
    // Asked with no buffer, the call returns the length that the full path needs, which then sizes
    // the buffer for the root of its volume.
    const DWORD length = getFullPathName(path, 0, nullptr, nullptr);
    std::basic_string<Char> root(length + 1, Char{});
    DWORD bytesPerSector = 0;
    DWORD unused = 0;
    const bool found = length != 0 && getVolumePathName(path, root.data(), length + 1) &&
                       getDiskFreeSpace(root.c_str(), &unused, &bytesPerSector, &unused, &unused);
    // If a step fails, or the answer is not a power of two, the fallback is used; `found` also
    // stops the later calls after a failed one.
    return found && std::has_single_bit(bytesPerSector) ? bytesPerSector : fallback;
}

} // namespace

File::File(const std::string& path, const FileOptions& options)
    : handle_(openHandle(path.c_str(), options, ::CreateFileA)),
      sectorSize_(volumeSectorSize(path.c_str(), defaultSectorSize, ::GetFullPathNameA, ::GetVolumePathNameA,
                                   ::GetDiskFreeSpaceA)),
      unbuffered_(options.unbuffered) {}

File::File(const std::wstring& path, const FileOptions& options)
    : handle_(openHandle(path.c_str(), options, ::CreateFileW)),
      sectorSize_(volumeSectorSize(path.c_str(), defaultSectorSize, ::GetFullPathNameW, ::GetVolumePathNameW,
                                   ::GetDiskFreeSpaceW)),
      unbuffered_(options.unbuffered) {}

File::~File() {
    if (isOpen())
        ::CloseHandle(native(handle_));
}

void File::close() {
    if (!::CloseHandle(native(handle_)))
        fail("close");
    handle_ = closed;
}

std::int64_t File::size() const {
    LARGE_INTEGER bytes;
    // The size comes from the handle and does not move the file pointer.
    if (!::GetFileSizeEx(native(handle_), &bytes))
        fail("seek");
    return bytes.QuadPart;
}

std::int64_t File::read(std::int64_t position, std::span<char> target) {
    OVERLAPPED place = startingAt(position);
    DWORD count = 0;
    // Starting at or past the end makes the call fail with this code. That counts as an ordinary
    // end of file, and `count` is still 0.
    if (!::ReadFile(native(handle_), target.data(), transferSize(target.size()), &count, &place) &&
        ::GetLastError() != ERROR_HANDLE_EOF)
        fail("read");
    return count;
}

void File::write(std::int64_t position, std::span<const char> source) {
    while (!source.empty()) {
        OVERLAPPED place = startingAt(position);
        DWORD written = 0;
        // Large data takes several rounds: 2.5 GiB is written as 1 GiB, 1 GiB and the remaining
        // half.
        if (!::WriteFile(native(handle_), source.data(), transferSize(source.size()), &written, &place))
            fail("write");
        // Without this test a call that succeeds but writes nothing would keep the loop running
        // forever.
        if (written == 0)
            fail("write", ERROR_DISK_FULL);
        source = source.subspan(written);
        position += written;
    }
}

void File::truncate(std::int64_t size) {
    LARGE_INTEGER target;
    target.QuadPart = size;
    // `SetEndOfFile` cuts or extends the file at the file pointer, so that is moved first. Moving
    // it does not disturb transfers, which name their own position.
    if (!::SetFilePointerEx(native(handle_), target, nullptr, FILE_BEGIN))
        fail("seek");
    if (!::SetEndOfFile(native(handle_)))
        fail("truncate");
}

void File::failNegativeSeek() {
    fail("seek", ERROR_NEGATIVE_SEEK);
}

} // namespace vexa::platform
