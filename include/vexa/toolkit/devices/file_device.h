#pragma once

#include "vexa/util/export.h"

#include <boost/iostreams/categories.hpp>

#include <cstdint>
#include <ios>
#include <memory>
#include <string>

namespace vexa {

/// A Boost.Iostreams device over a file of the operating system, with optional unbuffered access.
///
/// Copies share one open file and one position, and are used by one thread at a time. Failures are
/// `std::ios_base::failure`; every transfer and query needs an open device. Of a mode only `in` and `out` count: with
/// `in` the file must exist and keeps its content, with `out` alone it is created or emptied.
class VEXA_API file_device {
public:
    using char_type = char; ///< What the device moves.

    /// What the device can do.
    struct category : boost::iostreams::seekable_device_tag,
                      boost::iostreams::closable_tag,
                      boost::iostreams::optimally_buffered_tag {};

    static constexpr int hint_read_sectors = 1;       ///< Reads at most 512 bytes at a time; can be switched.
    static constexpr int hint_caching_none = 2;       ///< Bypasses the system's cache; see `alignment`.
    static constexpr int hint_caching_sequential = 4; ///< The file will be read from start to end.
    static constexpr int hint_caching_random = 8;     ///< The file will be read here and there.
    static constexpr int hint_caching_field = 14;     ///< The three caching hints.
    static constexpr int hint_share_read = 16;        ///< Others may read the file meanwhile (Windows).
    static constexpr int hint_share_write = 32;       ///< Others may write the file meanwhile (Windows).
    static constexpr int hint_partial_mode = 64;      ///< Has no effect.
    static constexpr int hint_share_delete = 128;     ///< Others may delete the file meanwhile (Windows).
    static constexpr int hint_share_field = 176;      ///< The three sharing hints.

    /// Reading and writing.
    static constexpr std::ios_base::openmode in_out = std::ios_base::in | std::ios_base::out;

    /// \name Opening
    /// A narrow path is in the system's own encoding. When `open` fails the device keeps the file it had.
    /// \{

    /// Opens the file at `path`, or throws `std::ios_base::failure` when the system refuses or the mode has neither
    /// `in` nor `out`.
    explicit file_device(const std::string& path, std::ios_base::openmode mode = in_out,
                         int hintBits = hint_share_read);
    /// Opens the file at a wide `path`, as the narrow constructor does.
    explicit file_device(const std::wstring& path, std::ios_base::openmode mode = in_out,
                         int hintBits = hint_share_read);
    /// Opens the file at `path` in place of the device's current one, which its copies go on sharing. Throws as the
    /// constructor does.
    void open(const std::string& path, std::ios_base::openmode mode = in_out, int hintBits = hint_share_read);
    /// Opens the file at a wide `path`, as the narrow `open` does.
    void open(const std::wstring& path, std::ios_base::openmode mode = in_out, int hintBits = hint_share_read);
    /// \}

    /// \name Partial mode
    /// These always throw, and never create or empty a file.
    /// \{

    /// Throws `std::ios_base::failure`, since partial mode is not supported.
    file_device(std::uint32_t, std::uint32_t, const std::string& path, std::ios_base::openmode mode, int hintBits);
    file_device(std::uint32_t, std::uint32_t, const std::wstring& path, std::ios_base::openmode mode, int hintBits);
    void open(std::uint32_t, std::uint32_t, const std::string& path, std::ios_base::openmode mode, int hintBits);
    void open(std::uint32_t, std::uint32_t, const std::wstring& path, std::ios_base::openmode mode, int hintBits);
    /// \}

    /// Closes the file, for all copies. Unlike the destructor, it reports a failure.
    void close();

    /// Whether the device has a file that no copy has closed.
    bool is_open() const;

    /// Reads up to `count` bytes and returns how many, or -1 at the end of the file.
    std::streamsize read(char* buffer, std::streamsize count);

    /// Writes `count` bytes. When unbuffered, position, count and address must be multiples of `alignment()`.
    std::streamsize write(const char* buffer, std::streamsize count);

    /// Moves the position, which may lie beyond the end, and returns it. `way` is a `std::ios_base::seekdir`.
    std::streampos seek(std::streamoff offset, int way);

    /// Makes the file end at the position.
    void truncate();

    /// The hint bits.
    int hints() const;

    /// Sets the hints in `mask` that can change after opening, and returns the bits as they were.
    int hints(int value, int mask = -1);

    /// The sector size when the device is unbuffered, else 0.
    long long alignment() const;

    /// The size of the buffer that a stream over this device should have.
    long long optimal_buffer_size() const;

private:
    class impl;
    impl& opened() const;

    std::shared_ptr<impl> impl_;
};

/// A `file_device` that always reads.
class VEXA_API file_source : public file_device {
public:
    /// What a stream over the device can do.
    struct category : boost::iostreams::input_seekable,
                      boost::iostreams::device_tag,
                      boost::iostreams::closable_tag,
                      boost::iostreams::optimally_buffered_tag {};

    /// \name Opening
    /// \{

    /// As the member of `file_device` with these parameters, with `in` added to the mode.
    explicit file_source(const std::string& path, std::ios_base::openmode mode = {}, int hintBits = hint_share_read);
    explicit file_source(const std::wstring& path, std::ios_base::openmode mode = {}, int hintBits = hint_share_read);
    void open(const std::string& path, std::ios_base::openmode mode = {}, int hintBits = hint_share_read);
    void open(const std::wstring& path, std::ios_base::openmode mode = {}, int hintBits = hint_share_read);
    file_source(std::uint32_t first, std::uint32_t second, const std::string& path, std::ios_base::openmode mode,
                int hintBits);
    file_source(std::uint32_t first, std::uint32_t second, const std::wstring& path, std::ios_base::openmode mode,
                int hintBits);
    void open(std::uint32_t first, std::uint32_t second, const std::string& path, std::ios_base::openmode mode,
              int hintBits);
    void open(std::uint32_t first, std::uint32_t second, const std::wstring& path, std::ios_base::openmode mode,
              int hintBits);
    /// \}
};

/// A `file_device` that always writes, and lets others read meanwhile.
class VEXA_API file_sink : public file_device {
public:
    /// What a stream over the device can do.
    struct category : boost::iostreams::output_seekable,
                      boost::iostreams::device_tag,
                      boost::iostreams::closable_tag,
                      boost::iostreams::optimally_buffered_tag {};

    /// \name Opening
    /// \{

    /// As the member of `file_device` with these parameters, with `out` added to the mode and the hints
    /// `hint_share_read`.
    explicit file_sink(const std::string& path, std::ios_base::openmode mode = {});
    explicit file_sink(const std::wstring& path, std::ios_base::openmode mode = {});
    void open(const std::string& path, std::ios_base::openmode mode = {});
    void open(const std::wstring& path, std::ios_base::openmode mode = {});
    /// \}
};

namespace brelo {

/// The source that the partial and random readers know: given a `boost::iostreams::stream<fam_source>`, they switch
/// on `hint_read_sectors` while they read a file's structure.
class VEXA_API fam_source : public file_source {
public:
    static constexpr long long cluster_size = 65536; ///< The optimal buffer size.
    static constexpr long long sector_size = 512;    ///< The default alignment.

    /// The constructors of `file_source`.
    using file_source::file_source;
};

/// The sink that goes with `fam_source`.
class VEXA_API fam_sink : public file_sink {
public:
    static constexpr long long cluster_size = fam_source::cluster_size; ///< The optimal buffer size.

    /// The constructors of `file_sink`.
    using file_sink::file_sink;
};

} // namespace brelo
} // namespace vexa
