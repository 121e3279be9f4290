#pragma once

#include "vexa/mxf/header/metadata_handler.h"
#include "vexa/mxf/header/primed_set_parser.h"
#include "vexa/util/export.h"

#include <optional>

namespace vexa {

/// Reads the header metadata of a partition, given as one KLV stream, into a primer and primed sets.
///
/// Anomalies of the primer and codings that the kit would not write are reported. A primer that cannot be decoded is
/// replaced by `formatPrimer()`. A set before the primer pack throws `util::assertion_failure`.
class VEXA_API MXFMetadataParser : public MXFPrimedSetParser {
public:
    /// `handler` must outlive the parser.
    explicit MXFMetadataParser(MXFMetadataHandler& handler) : handler_(handler) {}

    void startStream(bool accurateLengths) override;
    void endStream(bool stopped) override;
    void berLengthForm(std::uint8_t form) override;
    bool startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                       std::uint32_t lengthType) override;
    void endLocalSet(const KLVKey& key) override;
    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override;
    bool startFixedLengthPack(const KLVKey& key, std::uint64_t length) override;
    void endFixedLengthPack(const KLVKey& key) override;
    void value(const char* data, std::uint64_t size) override;

protected:
    const MXFPrimerByTag& primer() override { return primerMap_; }
    bool wantsPrimedSet(const KLVKey& key) override;
    void primedSet(const MXFPrimedSet& set) override;
    void tagMissing(std::uint16_t tag) override;

private:
    MXFPrimer decodePrimer() const;
    void warnOfLengthType(const std::string& name) const;

    MXFMetadataHandler& handler_;
    Bytes primerBytes_;
    MXFPrimerByTag primerMap_;
    std::optional<std::uint8_t> unjudgedBERForm_; ///< Announced since the last local set.
    std::uint64_t maxItemLength_ = 0;             ///< Within the current local set.
    bool berItemLengths_ = false;                 ///< Of the current local set.
};

} // namespace vexa
