/*
 * Checks the order and content of partition and random index events and passes them on to the base
 * filter. Calls in an order that the caller must not produce fail a check, while faults of the
 * file go to the error handler and leave the validation running. The state follows the stream from
 * run-in through partitions to the random index, and seen_ gathers the offsets and essence totals
 * against which later packs are compared. Offsets are only checked if a locator is set.
 */
#include "vexa/mxf/structure/structure_validator.h"

#include "vexa/klv/input_stream.h"
#include "vexa/mxf/messages.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"
#include "vexa/util/klv_key_pattern.h"
#include "vexa/util/report_unless.h"

namespace vexa {
namespace {

constexpr std::uint16_t implementedMajorVersion = 1;
constexpr std::uint16_t earliestMinorVersion = 2;
constexpr std::uint16_t latestMinorVersion = 3;
constexpr std::uint16_t largestVersionNumber = 255;

std::string versionText(std::uint16_t majorVersion, std::uint16_t minorVersion) {
    return std::to_string(majorVersion) + '.' + std::to_string(minorVersion);
}

std::string versionFinding(const char* adjective, const MXFPartitionPack& pack) {
    // For version 1.4 with the adjective "later" this gives "later version - 1.4 (implemented
    // 1.2-1.3)". The inner parentheses turn the first sum into one with a string, as two character
    // pointers can't be added.
    return adjective + (" version - " + versionText(pack.majorVersion, pack.minorVersion)) + " (implemented " +
           versionText(implementedMajorVersion, earliestMinorVersion) + '-' +
           versionText(implementedMajorVersion, latestMinorVersion) + ')';
}

/// Whether the label names one of OP1a to OP3c, which allow no run-in (SMPTE ST 377-1, 8.3).
bool isGeneralizedOperationalPattern(const KLVKey& label) {
    constexpr auto operationalPatterns = "06.0e.2b.34.04.01.01.01.0d.01.02.01.00.00.00.00"_pattern;
    constexpr std::size_t itemComplexityByte = 12;
    constexpr std::size_t packageComplexityByte = 13;
    const auto isComplexity = [](std::uint8_t byte) { return byte >= 1 && byte <= 3; };
    // The pattern leaves both complexity bytes to these tests: 1 and 2 pass, whereas 16 in either
    // byte fails.
    return operationalPatterns.matches(label) && isComplexity(label[itemComplexityByte]) &&
           isComplexity(label[packageComplexityByte]);
}

} // namespace

void MXFStructureValidator::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

void MXFStructureValidator::setLocator(const Locator* locator) {
    locator_ = locator;
}

// Optional, and at most once before startStream(), which takes the run-in as empty if this was not
// called.
void MXFStructureValidator::runIn(std::uint64_t length) {
    util::check(state_ == State::beforeRunIn, "MXF structure validator state is before run-in");
    state_ = State::afterRunIn;
    runIn_ = length;
    MXFStructureFilter::runIn(length);
}

void MXFStructureValidator::startStream() {
    if (state_ == State::beforeRunIn)
        runIn_ = 0;
    else
        util::check(state_ == State::afterRunIn, "MXF structure validator state is before start");
    state_ = State::streamStarted;
    // The stream may stand anywhere in a larger one, behind its run-in at the least.
    const std::uint64_t position = locator_ ? toOffset(locator_->streampos()) : 0;
    // Without a locator there is no position that could account for a run-in, so its length must
    // be zero then.
    util::check(locator_ ? position >= runIn_ : runIn_ == 0, "MXF structure validator correct runIn");
    // Offsets in packs count from here, so that neither the run-in nor a surrounding stream shifts
    // them.
    start_ = position;
    seen_ = {};
    MXFStructureFilter::startStream();
}

void MXFStructureValidator::endStream(bool stopped) {
    // A stopped stream is excused, since its random index may simply not have been reached.
    errorUnless(stopped || seen_.randomIndex || seen_.headerPointsToFooter, mxfutil::misplacedRandomIndex,
                "missing random index or non-zero footerPartition in the header partition pack", errorHandler_);
    // Ready for another stream, for which the locator has to be set anew.
    state_ = State::beforeRunIn;
    locator_ = nullptr;
    MXFStructureFilter::endStream(stopped);
}

void MXFStructureValidator::partitionPack(const KLVKey& key, const MXFPartitionPack& pack,
                                          std::uint64_t packByteCount) {
    util::check(isPartitionPackKey(key), "MXF structure validator partition start key is partition");
    enterPartition(key);
    errorUnless(runIn_ == 0 || !isGeneralizedOperationalPattern(pack.operationalPattern), mxfutil::invalidRunIn,
                "generalized operational pattern with run-in", errorHandler_);
    checkVersion(pack);
    if (locator_)
        checkChain(key, pack, packByteCount);
    checkSections(key, pack);
    if (isHeaderPartitionKey(key))
        seen_.headerPointsToFooter = pack.footerPartition != 0;
    MXFStructureFilter::partitionPack(key, pack, packByteCount);
}

void MXFStructureValidator::endPartition(const KLVKey& key) {
    if (state_ == State::inHeaderOrBodyPartition) {
        util::check(!isFooterPartitionKey(key), "MXF structure validator key is header or body partition");
        state_ = State::betweenPartitions;
    } else {
        util::check(state_ == State::inFooterPartition, "MXF structure validator in partition");
        util::check(isFooterPartitionKey(key), "MXF structure validator key is footer partition");
        state_ = State::afterFooterPartition;
    }
    MXFStructureFilter::endPartition(key);
}

void MXFStructureValidator::randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) {
    // Set even for a misplaced pack, so that endStream() does not report it as missing too.
    seen_.randomIndex = true;
    const bool afterPartition = state_ == State::betweenPartitions || state_ == State::afterFooterPartition;
    util::check(afterPartition || state_ == State::streamStarted || state_ == State::afterRandomIndex,
                "MXF structure validator before random index");
    errorUnless(afterPartition, mxfutil::misplacedRandomIndex, "unexpected random index", errorHandler_);
    state_ = State::afterRandomIndex;
    // The partitions are recorded by checkChain() alone, which needs the locator; without it there
    // is nothing to compare.
    warningUnless(!locator_ || entries == seen_.partitions, mxfutil::invalidRandomIndex, "incorrect random index value",
                  errorHandler_);
    MXFStructureFilter::randomIndexPack(entries);
}

void MXFStructureValidator::enterPartition(const KLVKey& key) {
    switch (state_) {
    case State::streamStarted:
        errorUnless(isHeaderPartitionKey(key), mxfutil::misplacedPartition, "missing header partition", errorHandler_);
        break;
    case State::betweenPartitions:
        errorUnless(!isHeaderPartitionKey(key), mxfutil::misplacedPartition, "unexpected header partition",
                    errorHandler_);
        break;
    case State::afterFooterPartition:
    case State::afterRandomIndex:
        if (errorHandler_)
            errorHandler_->error(state_ == State::afterRandomIndex ? mxfutil::misplacedRandomIndex
                                                                   : mxfutil::misplacedPartition,
                                 "unexpected partition");
        break;
    // Reached if no stream was started or the last partition was not ended, which is a mistake of
    // the caller and not of the file.
    default:
        util::fail("before partition");
    }
    // Entered even after a reported error, so that the matching endPartition() still finds the
    // state it expects.
    state_ = isFooterPartitionKey(key) ? State::inFooterPartition : State::inHeaderOrBodyPartition;
}

void MXFStructureValidator::checkVersion(const MXFPartitionPack& pack) const {
    if (!errorHandler_)
        return;
    // The order of the tests decides: 1.300 is invalid, 2.3 incompatible, 1.1 earlier and 1.4
    // later, the last being only a warning.
    if (pack.majorVersion > largestVersionNumber || pack.minorVersion > largestVersionNumber)
        errorHandler_->error(mxfutil::incompatibleVersion, versionFinding("invalid", pack));
    else if (pack.majorVersion != implementedMajorVersion)
        errorHandler_->error(mxfutil::incompatibleVersion, versionFinding("incompatible", pack));
    else if (pack.minorVersion < earliestMinorVersion)
        errorHandler_->error(mxfutil::otherVersion, versionFinding("earlier", pack));
    else if (pack.minorVersion > latestMinorVersion)
        errorHandler_->warning(mxfutil::otherVersion, versionFinding("later", pack));
}

void MXFStructureValidator::checkChain(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) {
    // The locator stands behind the pack: with the start at 100, a position of 700 and a pack of
    // 200 bytes, the pack began at offset 400.
    const std::uint64_t offset = toOffset(locator_->streampos()) - start_ - packByteCount;
    const MXFRandomIndexEntry previous = seen_.partitions.empty() ? MXFRandomIndexEntry{} : seen_.partitions.back();
    // The essence of the previous partition ends where this pack begins. If essenceStart is 1000
    // and this offset 5000, the previous bodySID gains 4000 bytes, and the next partition with
    // that bodySID must state the sum so far as its bodyOffset.
    if (previous.bodySID != 0)
        seen_.essenceByteTotals[previous.bodySID] += offset - seen_.essenceStart;

    warningUnless(pack.thisPartition == offset, mxfutil::incorrectThisPartition, "incorrect thisPartition",
                  errorHandler_);
    warningUnless(pack.previousPartition == previous.byteOffset, mxfutil::incorrectPreviousPartition,
                  "incorrect previousPartition", errorHandler_);
    checkFooterOffset(key, pack, offset);
    errorUnless(pack.bodySID == 0 || pack.bodyOffset == seen_.essenceByteTotals[pack.bodySID],
                mxfutil::incorrectBodyOffset, "incorrect bodyOffset", errorHandler_);

    // Essence follows the header metadata and the index: a pack of 200 bytes at 400, with 300 and
    // 100 bytes of these, puts it at 1000.
    seen_.essenceStart = offset + packByteCount + pack.headerByteCount + pack.indexByteCount;
    // Appended last, as the comparisons above need the preceding partition at the end of the list.
    seen_.partitions.push_back({pack.bodySID, offset});
}

void MXFStructureValidator::checkFooterOffset(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t offset) {
    const auto expect = [this](bool holds, const char* text) {
        warningUnless(holds, mxfutil::incorrectFooterPartition, text, errorHandler_);
    };
    if (isFooterPartitionKey(key)) {
        expect(pack.footerPartition == offset, "incorrect footerPartition");
        // Zero means that no earlier partition named a footer offset.
        expect(seen_.footerOffset == 0 || seen_.footerOffset == offset, "incorrect previous footerPartition");
    } else if (pack.footerPartition != 0) {
        expect(seen_.footerOffset == 0 || seen_.footerOffset == pack.footerPartition, "inconsistent footerPartition");
        // The latest value is kept even if it disagrees, so a change is reported once and not
        // again at later packs that repeat it.
        seen_.footerOffset = pack.footerPartition;
    }
}

void MXFStructureValidator::checkSections(const KLVKey& key, const MXFPartitionPack& pack) const {
    warningUnless(isOnKAG(pack.headerByteCount, pack.kagSize), mxfutil::unalignedHeaderByteCount,
                  "headerByteCount is not a multiple of kagSize", errorHandler_);
    warningUnless(isOnKAG(pack.indexByteCount, pack.kagSize), mxfutil::unalignedIndexByteCount,
                  "indexByteCount is not a multiple of kagSize", errorHandler_);
    // Both must be zero or both non-zero, so an index without an ID is reported just like an ID
    // without an index.
    warningUnless((pack.indexSID == 0) == (pack.indexByteCount == 0), mxfutil::inconsistentIndexSID,
                  "inconsistent indexSID and indexByteCount", errorHandler_);
    warningUnless(pack.bodySID != 0 || pack.bodyOffset == 0, mxfutil::inconsistentBodySID,
                  "inconsistent bodySID and bodyOffset", errorHandler_);
    warningUnless(pack.bodySID == 0 || !isFooterPartitionKey(key), mxfutil::inconsistentBodySID,
                  "non-zero bodySID in footer", errorHandler_);
}

} // namespace vexa
