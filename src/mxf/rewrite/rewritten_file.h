#pragma once

#include "mxf/index/file_map.h"

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace vexa {

/// The texts with which one kind of rewrite reports a failure of the stream.
struct StreamChecks {
    std::string_view seek;
    std::string_view write;
};

inline constexpr StreamChecks partitionChecks{"successful seekg()", "successful write()"};
inline constexpr StreamChecks editUnitChecks{"seek ok", "write ok"};

/// The file that is rewritten, and what is known of it.
class RewrittenFile {
public:
    explicit RewrittenFile(std::iostream& file) : stream(file) {}

    /// The position of the first partition pack behind `position`, which no extent may reach into whatever its length
    /// field says; `unreachablePosition` when there is none.
    std::uint64_t nextPartition(std::uint64_t position) const;

    /// Moves the input side.
    void seekToRead(std::uint64_t position, const StreamChecks& checks);
    /// Moves both sides, which a string stream keeps apart.
    void seekToWrite(std::uint64_t position, const StreamChecks& checks);
    /// Reads the key at a position; throws `klvutil::parse_error` when the file ends.
    KLVKey readKey(std::uint64_t position);
    /// Writes bytes at a position.
    void write(std::uint64_t position, std::string_view bytes, const StreamChecks& checks);
    /// Pushes out what was written, so that a failure belongs to the rewrite that caused it.
    void finishWrite(const StreamChecks& checks);

    /// Runs `read`. If that meets the end of the file and throws, the stream stays usable for the next rewrite.
    template <typename Read>
    auto attempt(Read read) {
        try {
            return read();
        } catch (...) {
            recover();
            throw;
        }
    }

    std::iostream& stream;
    FileMap map;

private:
    void recover();
};

} // namespace vexa
