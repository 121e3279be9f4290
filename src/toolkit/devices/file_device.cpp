#include "vexa/toolkit/devices/file_device.h"

#include "toolkit/devices/sector_reader.h"
#include "util/platform/file.h"
#include "vexa/util/checked_math.h"

#include <algorithm>

namespace vexa {
namespace {

using Mode = std::ios_base::openmode;

constexpr std::size_t largestRead = std::size_t{32} << 20;
constexpr std::size_t largestSectorRead = brelo::fam_source::sector_size;
constexpr int hintsFixedAtOpening =
    file_device::hint_caching_field | file_device::hint_share_field | file_device::hint_partial_mode;

platform::FileOptions fileOptions(Mode mode, int hints) {
    if ((mode & file_device::in_out) == 0)
        throw std::ios_base::failure("bad openmode");
    return {.read = (mode & std::ios_base::in) != 0,
            .write = (mode & std::ios_base::out) != 0,
            .unbuffered = (hints & file_device::hint_caching_none) != 0,
            .sequential = (hints & file_device::hint_caching_sequential) != 0,
            .random = (hints & file_device::hint_caching_random) != 0,
            .shareRead = (hints & file_device::hint_share_read) != 0,
            .shareWrite = (hints & file_device::hint_share_write) != 0,
            .shareDelete = (hints & file_device::hint_share_delete) != 0};
}

template <typename Path>
[[noreturn]] void refusePartialMode(const Path& path, Mode mode, int hints) {
    // A trial without reading would create or empty the file.
    if (const platform::FileOptions options = fileOptions(mode, hints); options.read)
        const platform::File trial(path, options);
    throw std::ios_base::failure("partial mode not implemented");
}

} // namespace

/// The open file that the copies of a device share.
class VEXA_LOCAL file_device::impl {
public:
    template <typename Path>
    impl(const Path& path, Mode mode, int hintBits)
        : options(fileOptions(mode, hintBits)), file(path, options), hints(hintBits) {}

    std::int64_t origin(int way) const {
        if (way == std::ios_base::beg)
            return 0;
        if (way == std::ios_base::cur)
            return position;
        return options.read ? file.size() : writtenEnd;
    }

    const platform::FileOptions options;
    platform::File file;
    SectorReader sectors{file};
    int hints;
    std::int64_t position = 0;
    std::int64_t writtenEnd = 0;
};

file_device::file_device(const std::string& path, Mode mode, int hintBits) {
    open(path, mode, hintBits);
}

file_device::file_device(const std::wstring& path, Mode mode, int hintBits) {
    open(path, mode, hintBits);
}

void file_device::open(const std::string& path, Mode mode, int hintBits) {
    impl_ = std::make_shared<impl>(path, mode, hintBits);
}

void file_device::open(const std::wstring& path, Mode mode, int hintBits) {
    impl_ = std::make_shared<impl>(path, mode, hintBits);
}

file_device::file_device(std::uint32_t, std::uint32_t, const std::string& path, Mode mode, int hintBits) {
    refusePartialMode(path, mode, hintBits);
}

file_device::file_device(std::uint32_t, std::uint32_t, const std::wstring& path, Mode mode, int hintBits) {
    refusePartialMode(path, mode, hintBits);
}

void file_device::open(std::uint32_t, std::uint32_t, const std::string& path, Mode mode, int hintBits) {
    refusePartialMode(path, mode, hintBits);
}

void file_device::open(std::uint32_t, std::uint32_t, const std::wstring& path, Mode mode, int hintBits) {
    refusePartialMode(path, mode, hintBits);
}

void file_device::close() {
    if (is_open())
        impl_->file.close();
    impl_.reset();
}

bool file_device::is_open() const {
    return impl_ && impl_->file.isOpen();
}

std::streamsize file_device::read(char* buffer, std::streamsize count) {
    impl& state = opened();
    if (count <= 0)
        return 0;
    const std::span target(buffer, static_cast<std::size_t>(count));
    const std::size_t limit = (state.hints & hint_read_sectors) != 0 ? largestSectorRead : largestRead;
    const std::int64_t moved = state.options.unbuffered
                                   ? state.sectors.read(state.position, target, limit)
                                   : state.file.read(state.position, target.first(std::min(target.size(), limit)));
    state.position += moved;
    return moved == 0 ? -1 : moved;
}

std::streamsize file_device::write(const char* buffer, std::streamsize count) {
    impl& state = opened();
    count = std::max<std::streamsize>(count, 0);
    state.sectors.forget();
    state.file.write(state.position, {buffer, static_cast<std::size_t>(count)});
    state.position += count;
    state.writtenEnd = std::max(state.writtenEnd, state.position);
    return count;
}

std::streampos file_device::seek(std::streamoff offset, int way) {
    impl& state = opened();
    if (way == std::ios_base::beg || way == std::ios_base::cur || way == std::ios_base::end) {
        const std::int64_t target = util::checkedAdd(state.origin(way), offset).value_or(-1);
        if (target < 0)
            platform::File::failNegativeSeek();
        state.position = target;
    }
    return state.position;
}

void file_device::truncate() {
    impl& state = opened();
    state.sectors.forget();
    state.file.truncate(state.position);
    state.writtenEnd = state.position;
}

int file_device::hints() const {
    return opened().hints;
}

int file_device::hints(int value, int mask) {
    impl& state = opened();
    const int before = state.hints;
    const int changing = mask & ~hintsFixedAtOpening;
    state.hints = (before & ~changing) | (value & changing);
    return before;
}

long long file_device::alignment() const {
    const impl& state = opened();
    return state.options.unbuffered ? state.file.sectorSize() : 0;
}

long long file_device::optimal_buffer_size() const {
    opened();
    return brelo::fam_source::cluster_size;
}

file_device::impl& file_device::opened() const {
    if (!is_open())
        throw std::ios_base::failure("not open");
    return *impl_;
}

} // namespace vexa
