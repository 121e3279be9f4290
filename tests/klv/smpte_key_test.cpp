/*
 * Searches streams for SMPTE keys and reads them, on good, foreign and cut input. Finding leaves
 * the stream at the key, so that readSMPTEKey() can follow directly.
 */
#include "vexa/klv/smpte_key.h"

#include "klv/recording_handler.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "support/pipe_stream.h"
#include "support/recording_error_handler.h"
#include "vexa/util/parse_error.h"

#include <sstream>

namespace vexa::test {
namespace {

TEST(SMPTEKey, IsFoundBehindFalseStartsWithinTheLimit) {
    // The key starts at offset 5, behind a prefix that breaks off and a lone 06 that must not hide
    // the real start. A limit of 5 just reaches it, 4 does not, and -1 sets no limit.
    const Bytes bytes = hex("00 060e2b 06" + hexOf(itemKey));
    for (const std::int64_t limit : {-1, 5, 4}) {
        std::istringstream seekable(asString(bytes));
        PipeStream pipe(bytes);
        for (std::istream* input : std::initializer_list<std::istream*>{&seekable, &pipe})
            EXPECT_EQ(findSMPTEKey(*input, limit) && readSMPTEKey(*input) == itemKey, limit != 4) << limit;
    }
    PipeStream keyless(hex("060e2b"));
    EXPECT_FALSE(findSMPTEKey(keyless, -1));
    EXPECT_EQ(keyless.rdstate(), std::ios_base::eofbit | std::ios_base::failbit);
    // The search that failed left eofbit and failbit set, so another needs the stream cleared
    // first.
    EXPECT_CHECK_FAILS(findSMPTEKey(keyless, -1), "input stream is good()");
}

TEST(SMPTEKey, AForeignOneIsAnErrorAndAShortOneFatal) {
    // Enough for one whole key of 16 bytes, which is reported and returned, and 15 bytes of a
    // second.
    PipeStream input(Bytes(31));
    RecordingErrorHandler errors;
    EXPECT_EQ(readSMPTEKey(input, &errors), KLVKey());
    EXPECT_THROWS_TEXT(readSMPTEKey(input, &errors), klvutil::parse_error, "unsuccessful read()");
    EXPECT_EQ(errors.reports, (Lines{"error 4C4B0001 invalid SMPTE key", "fatal 4C4A0001 unsuccessful read()"}));
}

} // namespace
} // namespace vexa::test
