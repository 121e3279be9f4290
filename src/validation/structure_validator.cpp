/*
 * Follows the partitions of an MXF file in stream order and reports packs that break the rules for
 * the family of its pictures. The family is asked of the cross validator at each check, so
 * partitionPack hands over the essence container labels before anything depends on them. Several
 * rules compare a pack with an earlier one, for which progress_ keeps what the header, the footer
 * and the last body partition showed. A finding does not stop the stream: the event still goes on
 * to the base filter.
 */
#include "validation/structure_validator.h"

#include "validation/messages.h"
#include "validation/profile.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"
#include "vexa/util/report_unless.h"

#include <utility>

namespace vexa {
namespace {

using Family = EssenceFamily;

constexpr std::uint32_t sectorSize = 512;
// 5 MiB less one sector, which is 5242368 bytes.
constexpr std::uint64_t maxHeaderByteCount = 5 * 1024 * 1024 - sectorSize;
constexpr std::uint32_t usualBodySID = 2;
constexpr std::uint32_t usualIndexSID = 1;

} // namespace

// Both the progress and the cross validator are cleared before the event goes on, so one validator
// can take several streams in turn.
void VEXAStructureValidator::startStream() {
    progress_ = Progress();
    cross_.reset();
    MXFStructureFilter::startStream();
}

// Absence is judged only at a regular end: a stream that was stopped, ends inside a partition or
// never had a header gets no finding here.
void VEXAStructureValidator::endStream(bool stopped) {
    if (!stopped && !progress_.inPartition && progress_.headerSeen) {
        errorUnless(progress_.footerSeen, finding::missingFooter, "missing footer partition", errors_);
        errorUnless(progress_.randomIndexSeen || !hasBodyPartitions(), finding::missingRandomIndex,
                    "missing random index", errors_);
    }
    MXFStructureFilter::endStream(stopped);
}

void VEXAStructureValidator::partitionPack(const KLVKey& key, const MXFPartitionPack& pack,
                                           std::uint64_t packByteCount) {
    // The exchange sets the flag and yields its old value, so a second pack without endPartition
    // in between fails the check.
    util::check(!std::exchange(progress_.inPartition, true), "valid state change, entering MXF partition");
    cross_.essenceContainers(pack.essenceContainers);
    checkVersion(pack);
    errorUnless(isSupportedKAG(pack.kagSize), finding::alignment, "unsupported KAG value", errors_);
    errorUnless(isOnKAG(packByteCount, pack.kagSize), finding::alignment, "incorrect KLV alignment", errors_);
    cross_.operationalPattern(pack.operationalPattern);
    // A key that is neither a header nor a body key is treated as a footer.
    if (isHeaderPartitionKey(key))
        checkHeader(key, pack);
    else if (isBodyPartitionKey(key))
        checkBody(pack);
    else
        checkFooter(pack);
    MXFStructureFilter::partitionPack(key, pack, packByteCount);
}

void VEXAStructureValidator::endPartition(const KLVKey& key) {
    util::check(std::exchange(progress_.inPartition, false), "valid state change, leaving MXF partition");
    MXFStructureFilter::endPartition(key);
}

void VEXAStructureValidator::randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) {
    util::check(!progress_.inPartition, "valid state, between MXF partitions");
    progress_.randomIndexSeen = true;
    MXFStructureFilter::randomIndexPack(entries);
}

// For the other families checkBody records nothing, so lastBody stays empty and the rules that
// need it do not apply. They need no random index either.
bool VEXAStructureValidator::hasBodyPartitions() const {
    return isFamily(Family::mpeg, Family::avc, Family::hevc);
}

// The special rules come first: an AS-11 mode demands 1 for each family but D-10, which goes on to
// the sector rule. A family that no rule names may have any value.
bool VEXAStructureValidator::isSupportedKAG(std::uint32_t kagSize) const {
    if (isAS11(mode_) && !isFamily(Family::d10))
        return kagSize == 1;
    if (isFamily(Family::gwProxy))
        return kagSize == 0;
    // Multiples of 512 such as 1024 pass. Zero needs its own test because 0 % 512 is 0 as well.
    if (isFamily(Family::d10, Family::dv, Family::mpeg, Family::ulvoRaw, Family::rvel))
        return kagSize != 0 && kagSize % sectorSize == 0;
    // AVC takes 512 alone, so 1024 fails here though it passes for MPEG.
    return !isFamily(Family::avc) || kagSize == sectorSize;
}

void VEXAStructureValidator::checkVersion(const MXFPartitionPack& pack) {
    // The major number goes into the high byte: version 1.3 gives 1 * 256 + 3 = 259.
    const auto version = static_cast<std::uint16_t>(pack.majorVersion * 256U + pack.minorVersion);
    cross_.version(version);
    // Stays true for a family without a version rule, such as MPEG.
    bool supported = true;
    if (isFamily(Family::d10, Family::dv))
        supported = version == mxfVersion1_2;
    else if (isFamily(Family::ulvoRaw, Family::rvel, Family::avc, Family::hevc))
        supported = version == mxfVersion1_3;
    errorUnless(supported, finding::version, "unsupported MXF version", errors_);
}

// Keeps what later partitions are judged by: whether the header has essence, for checkBody, and
// the header's key, for checkFooter.
void VEXAStructureValidator::checkHeader(const KLVKey& key, const MXFPartitionPack& pack) {
    progress_.headerSeen = true;
    progress_.headerHasEssence = pack.bodySID != 0;
    headerKey_ = key;
    warningUnless(PartitionStatus{key[partitionStatusByte]} == PartitionStatus::closedComplete,
                  finding::partitionStatus, "open or incomplete partition status", errors_);
    if (isFamily(Family::d10, Family::dv, Family::mpeg))
        errorUnless(pack.headerByteCount <= maxHeaderByteCount, finding::headerByteCount,
                    "unsupported headerByteCount value", errors_);

    // For D-10 and DV a zero SID goes to the cross validator too. For other families zero means
    // that the header has no such stream, and it is not passed on.
    const bool mustHoldEverything = isFamily(Family::d10, Family::dv);
    if (mustHoldEverything || pack.bodySID != 0)
        cross_.bodySID(pack.bodySID);
    if (mustHoldEverything || pack.indexSID != 0)
        cross_.indexSID(pack.indexSID);

    if (isFamily(Family::avc))
        checkByteStreamHeader(pack, essenceContainers::avcByteStream, "AVC");
    else if (isFamily(Family::hevc))
        checkByteStreamHeader(pack, essenceContainers::hevcByteStream, "HEVC");
}

void VEXAStructureValidator::checkByteStreamHeader(const MXFPartitionPack& pack, const KLVKey& container,
                                                   const std::string& codec) {
    warningUnless(pack.bodySID == 0 || pack.bodySID == usualBodySID, finding::bodySID, "unexpected bodySID value",
                  errors_);
    warningUnless(pack.indexSID == 0 || pack.indexSID == usualIndexSID, finding::indexSID, "unexpected indexSID value",
                  errors_);
    errorUnless(cross_.primaryEssenceContainer() == container, finding::essenceContainers,
                codec + " essence container is not frame wrapped byte stream", errors_);
}

void VEXAStructureValidator::checkBody(const MXFPartitionPack& pack) {
    // An AVC or HEVC body partition is out of place only if the header already has essence. The
    // families listed first may have no body partition at all.
    const bool unexpected = isFamily(Family::d10, Family::dv, Family::ulvoRaw, Family::rvel, Family::vc3) ||
                            (isFamily(Family::avc, Family::hevc) && progress_.headerHasEssence);
    errorUnless(!unexpected, finding::partitionOrder, "unexpected body partition", errors_);
    if (!hasBodyPartitions())
        return;
    warningUnless(pack.headerByteCount == 0, finding::headerByteCount, "non-zero headerByteCount value", errors_);
    if (isFamily(Family::hevc))
        checkAlternation(pack);
    else
        checkBodyEssence(pack);
    checkBodyIndex(pack);
    // Stored last, because the checks above need the partition before this one.
    progress_.lastBody = BodyPartition{pack.bodySID != 0, pack.indexSID != 0};
}

// A zero bodySID in an AVC body partition is reported if the body partition before it had zero
// too. Other values, and zero for MPEG, are left to the cross validator.
void VEXAStructureValidator::checkBodyEssence(const MXFPartitionPack& pack) {
    if (isFamily(Family::avc) && pack.bodySID == 0)
        errorUnless(!progress_.lastBody || progress_.lastBody->hasEssence, finding::bodySID,
                    "only final body partition pack should have a zero bodySID", errors_);
    else
        cross_.bodySID(pack.bodySID);
}

void VEXAStructureValidator::checkAlternation(const MXFPartitionPack& pack) {
    // The inequality works as an exclusive or: bodySID 2 with indexSID 0 passes, while 2 with 1
    // and 0 with 0 fail.
    errorUnless((pack.bodySID == 0) != (pack.indexSID == 0), finding::bodySID,
                "body partition packs should contain essence or index but not both", errors_);
    if (!progress_.lastBody)
        return;
    constexpr std::string_view text = "body partition packs should alternate between essence and index";
    // Index after index fails the first test, and essence after essence the second.
    errorUnless(pack.bodySID != 0 || progress_.lastBody->hasEssence, finding::bodySID, text, errors_);
    errorUnless(pack.indexSID != 0 || progress_.lastBody->hasIndex, finding::indexSID, text, errors_);
}

/// A body partition indexes the essence of the one before it.
void VEXAStructureValidator::checkBodyIndex(const MXFPartitionPack& pack) {
    const bool detailed = mode_ == VEXAValidationMode::detailed;
    // The first body partition has none before it to index, so detailed mode wants zero there.
    // Later a zero indexSID reaches the cross validator only for AVC in detailed mode.
    if (!progress_.lastBody) {
        if (detailed && isFamily(Family::avc, Family::hevc))
            errorUnless(pack.indexSID == 0, finding::indexSID, "non-zero indexSID value", errors_);
    } else if (pack.indexSID != 0 || (detailed && isFamily(Family::avc))) {
        cross_.indexSID(pack.indexSID);
    }
}

void VEXAStructureValidator::checkFooter(const MXFPartitionPack& pack) {
    // A second footer is a finding and not an exception, and the checks below still run for it.
    errorUnless(!std::exchange(progress_.footerSeen, true), finding::partitionOrder, "unexpected footer partition",
                errors_);
    if (isFamily(Family::avc, Family::hevc) && progress_.lastBody)
        errorUnless(!progress_.lastBody->hasEssence, finding::bodySID,
                    "last body partition pack has non-zero bodySID value", errors_);
    // An index in the footer draws the warning only if the header's key was that of a closed
    // partition.
    if (isFamily(Family::d10, Family::dv))
        warningUnless(!isClosedPartitionKey(headerKey_) || pack.indexSID == 0, finding::indexSID,
                      "non-zero indexSID value", errors_);
    else if (pack.indexSID != 0 && (hasBodyPartitions() || isFamily(Family::ulvoRaw, Family::rvel)))
        cross_.indexSID(pack.indexSID);
}

} // namespace vexa
