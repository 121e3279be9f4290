#pragma once

#include "vexa/util/bytes.h"

#include <map>
#include <string>

namespace vexa::test {

/// The path of a file that a script in tests/media makes. Only the `interop` tests run after those scripts.
std::string mediaPath(const std::string& name);

/// The bytes of a file; throws when it cannot be opened.
Bytes readFile(const std::string& path);

/// The lines "name=value" of a file, as ffprobe writes them; throws when it cannot be opened.
std::map<std::string, std::string> readListing(const std::string& path);

} // namespace vexa::test
