#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/uid.h"

#include <filesystem>
#include <fstream>

namespace vexa::test {

/// A fresh path in the temporary folder; whatever is there in the end is removed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& suffix = {}) { path += suffix; }

    explicit TemporaryFile(ByteSpan content) {
        std::ofstream(path, std::ios::binary).write(util::asChars(content.data()), std::ssize(content));
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("vexa-" + toString(MXFUID()));
};

} // namespace vexa::test
