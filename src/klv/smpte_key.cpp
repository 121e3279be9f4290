/*
 * Recognizes, reads and searches for SMPTE keys by their four-byte prefix. The search scans past
 * the prefix and then puts it back, so that on success the input stands at the first byte of the
 * key.
 */
#include "vexa/klv/smpte_key.h"

#include "klv/exact_io.h"
#include "klv/key_coding.h"
#include "vexa/klv/input_stream.h"

#include <algorithm>

namespace vexa {

using keycoding::smptePrefix;

bool isSMPTEKey(const KLVKey& key) {
    return keycoding::hasSMPTEPrefix(key);
}

KLVKey readSMPTEKey(std::istream& input, ErrorHandler* errorHandler) {
    KLVKey key;
    readExactly(input, util::asChars(key.bytes.data()), key.bytes.size(), errorHandler);
    // A wrong prefix is reported but the key is still returned, so a caller without an error
    // handler must check it.
    if (errorHandler && !isSMPTEKey(key))
        errorHandler->error(klvutil::invalidCoding, "invalid SMPTE key");
    return key;
}

bool findSMPTEKey(std::istream& input, std::int64_t maximumSkip, bool seekable) {
    util::check(input.good(), "input stream is good()");
    if (!readPastPrefix(input, smptePrefix, maximumSkip))
        return false;
    // Failure here is an assertion, not a `false` result, because the prefix has been found but
    // the input no longer stands at it.
    util::check(unreadBytes(input, smptePrefix, seekable), seekable ? "successful seekg()" : "successful putback()");
    return true;
}

bool findSMPTEKey(std::istream& input, std::int64_t maximumSkip) {
    return findSMPTEKey(input, maximumSkip, isSeekable(input));
}

} // namespace vexa
