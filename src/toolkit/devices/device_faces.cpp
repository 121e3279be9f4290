#include "vexa/toolkit/devices/file_device.h"

namespace vexa {
namespace {

using Mode = std::ios_base::openmode;

} // namespace

file_source::file_source(const std::string& path, Mode mode, int hintBits)
    : file_device(path, mode | std::ios_base::in, hintBits) {}

file_source::file_source(const std::wstring& path, Mode mode, int hintBits)
    : file_device(path, mode | std::ios_base::in, hintBits) {}

void file_source::open(const std::string& path, Mode mode, int hintBits) {
    file_device::open(path, mode | std::ios_base::in, hintBits);
}

void file_source::open(const std::wstring& path, Mode mode, int hintBits) {
    file_device::open(path, mode | std::ios_base::in, hintBits);
}

file_source::file_source(std::uint32_t first, std::uint32_t second, const std::string& path, Mode mode, int hintBits)
    : file_device(first, second, path, mode | std::ios_base::in, hintBits) {}

file_source::file_source(std::uint32_t first, std::uint32_t second, const std::wstring& path, Mode mode, int hintBits)
    : file_device(first, second, path, mode | std::ios_base::in, hintBits) {}

void file_source::open(std::uint32_t first, std::uint32_t second, const std::string& path, Mode mode, int hintBits) {
    file_device::open(first, second, path, mode | std::ios_base::in, hintBits);
}

void file_source::open(std::uint32_t first, std::uint32_t second, const std::wstring& path, Mode mode, int hintBits) {
    file_device::open(first, second, path, mode | std::ios_base::in, hintBits);
}

file_sink::file_sink(const std::string& path, Mode mode)
    : file_device(path, mode | std::ios_base::out, hint_share_read) {}

file_sink::file_sink(const std::wstring& path, Mode mode)
    : file_device(path, mode | std::ios_base::out, hint_share_read) {}

void file_sink::open(const std::string& path, Mode mode) {
    file_device::open(path, mode | std::ios_base::out, hint_share_read);
}

void file_sink::open(const std::wstring& path, Mode mode) {
    file_device::open(path, mode | std::ios_base::out, hint_share_read);
}

} // namespace vexa
