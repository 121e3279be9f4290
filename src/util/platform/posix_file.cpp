/*
 * Implements `File` with POSIX calls that name their position, so no shared file offset is
 * involved. System calls that can be interrupted go through `checked`, which repeats them after a
 * signal and turns other errors into exceptions. Opening has two parts: `openDescriptor` must
 * succeed, whereas the caching hints and the query for the transfer unit may fail without effect
 * on the caller. The sharing options are not consulted here.
 */
#include "util/platform/file.h"

#include "vexa/util/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <ios>
#include <system_error>

namespace vexa::platform {
namespace {

constexpr mode_t readableAndWritable = 0666;

[[noreturn]] void fail(const std::string& operation, int error) {
    throw std::ios_base::failure("bad " + operation + ": " + std::generic_category().message(error));
}

template <typename Call>
auto uninterrupted(Call call) {
    // The calls passed in report failure as a negative result and leave the reason in `errno`.
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

template <typename Call>
auto checked(const char* operation, Call call) {
    const auto result = uninterrupted(call);
    if (result < 0) {
        // Saved at once, because building the string for `fail` may itself change `errno`.
        const int error = errno;
        fail(operation, error);
    }
    return result;
}

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// The function-level try turns a path that has no UTF-8 form into an ordinary failure to open, so
// callers see one kind of exception.
std::string narrowPath(const std::wstring& path) try { return util::toUTF8(path); } catch (const std::exception&) {
    fail("open", EILSEQ);
}

int openDescriptor(const std::string& path, const FileOptions& options) {
    // Without `read` the file is opened for writing whatever `write` says, and is created or
    // emptied.
    const int access = !options.read ? O_WRONLY | O_CREAT | O_TRUNC : options.write ? O_RDWR : O_RDONLY;
    const int file = checked("open", [&] { return ::open(path.c_str(), access | O_CLOEXEC, readableAndWritable); });
    struct stat status {};
    // The system lets a directory be opened for reading, so it is refused here. The descriptor is
    // closed first, since no `File` owns it yet.
    if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(file);
        fail("open", EISDIR);
    }
    return file;
}

/// Each of these is a wish: a file system that refuses one still serves the file.
void requestCaching(int file, const FileOptions& options) {
    if (options.unbuffered)
        ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) | O_DIRECT);
    if (options.sequential)
        ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (options.random)
        ::posix_fadvise(file, 0, 0, POSIX_FADV_RANDOM);
}

/// 0 when the system does not tell.
std::uint32_t directTransferUnit([[maybe_unused]] int file) {
#ifdef STATX_DIOALIGN
    struct statx status {};
    // One unit has to serve both file offsets and memory addresses, so the larger of the two
    // alignments is taken.
    if (::statx(file, "", AT_EMPTY_PATH, STATX_DIOALIGN, &status) == 0 && (status.stx_mask & STATX_DIOALIGN) != 0)
        return std::max(status.stx_dio_offset_align, status.stx_dio_mem_align);
#endif
    return 0;
}

} // namespace

File::File(const std::string& path, const FileOptions& options)
    : handle_(openDescriptor(path, options)), unbuffered_(options.unbuffered) {
    requestCaching(descriptor(handle_), options);
    // A unit of 0 has no single bit set, so the default sector size then stays in place.
    if (const std::uint32_t unit = directTransferUnit(descriptor(handle_)); std::has_single_bit(unit))
        sectorSize_ = unit;
}

File::File(const std::wstring& path, const FileOptions& options) : File(narrowPath(path), options) {}

File::~File() {
    if (isOpen())
        ::close(descriptor(handle_));
}

void File::close() {
    // The descriptor is gone even when the call fails; closing it again could hit somebody else's file.
    const int file = descriptor(handle_);
    handle_ = closed;
    // An interrupted close is not reported, as the descriptor has already been given up.
    if (::close(file) != 0 && errno != EINTR) {
        const int error = errno;
        fail("close", error);
    }
}

std::int64_t File::size() const {
    struct stat status {};
    // Reported as "seek", the name that the Windows implementation uses for this failure too.
    checked("seek", [&] { return ::fstat(descriptor(handle_), &status); });
    return status.st_size;
}

std::int64_t File::read(std::int64_t position, std::span<char> target) {
    // One transfer, which may return fewer bytes than `target` holds before the end of the file.
    return checked("read", [&] { return ::pread(descriptor(handle_), target.data(), target.size(), position); });
}

void File::write(std::int64_t position, std::span<const char> source) {
    // Some file systems let these pass, and a program must not come to rely on that.
    const auto extent =
        static_cast<std::uintptr_t>(position) | source.size() | reinterpret_cast<std::uintptr_t>(source.data());
    // The sector size is a power of two, so the combined bits are a multiple of it exactly when
    // position, length and address all are. With 512-byte sectors, position 4096 and length 100
    // leave a remainder and fail.
    if (unbuffered_ && extent % static_cast<std::uintptr_t>(sectorSize_) != 0)
        fail("write", EINVAL);

    while (!source.empty()) {
        const ssize_t written =
            checked("write", [&] { return ::pwrite(descriptor(handle_), source.data(), source.size(), position); });
        // A write that moves nothing would repeat this loop forever, so it is reported as a full
        // disk.
        if (written == 0)
            fail("write", ENOSPC);
        // The system may take only part of the data; the rest is written from where it stopped.
        source = source.subspan(static_cast<std::size_t>(written));
        position += written;
    }
}

void File::truncate(std::int64_t size) {
    checked("truncate", [&] { return ::ftruncate(descriptor(handle_), size); });
}

void File::failNegativeSeek() {
    fail("seek", EINVAL);
}

} // namespace vexa::platform
