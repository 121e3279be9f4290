#pragma once

#include "validation/user_stamp_checker.h"
#include "vexa/formats/essence_format.h"
#include "vexa/validation/validation_mode.h"

#include <set>
#include <string_view>
#include <vector>

namespace vexa {

/// Holds the values that must agree between the partition packs, the header metadata, the index table segments and the
/// system items of one file. The other validators hand it what they meet; it remembers the first acceptable value of
/// each kind, and reports later ones that differ.
class VEXACrossValidator {
public:
    explicit VEXACrossValidator(VEXAValidationMode::Enum mode) : mode_(mode) {}

    /// The receiver of findings, which is not owned and may be null.
    void setErrorHandler(ErrorHandler* errors) { errors_ = errors; }

    /// The first list that names a picture container of the mode fixes the profile of the file.
    void essenceContainers(const std::vector<KLVKey>& labels);
    void systemEssenceContainer(const KLVKey& label);
    void version(std::uint16_t value);
    void operationalPattern(const KLVKey& label);
    void bodySID(std::uint32_t value);
    void indexSID(std::uint32_t value);
    void timelineTrackEditRate(MXFRational rate);
    void indexEditRate(MXFRational rate);

    /// Throws as `UserStampChecker::check` does.
    void userStamp(const SMPTE326MDateTime& stamp, std::int64_t position) {
        file_.stamps.check(stamp, position, errors_);
    }

    /// Says what the user stamps should be. It has no effect before an edit rate was accepted.
    void timecodeComponent(std::int64_t startTimecode, std::int64_t origin, std::int64_t duration, bool dropFrame);

    /// The containers of the pictures and of the sound; all zero while there is none.
    const KLVKey& primaryEssenceContainer() const { return file_.primaryContainer; }
    const KLVKey& soundEssenceContainer() const { return file_.soundContainer; }

    /// The family of the primary essence container.
    EssenceFamily family() const { return file_.family; }

    /// Forgets all but the essence container of the system items.
    void reset() { file_ = File(); }

private:
    using LabelSet = std::set<KLVKey>;

    struct File {
        LabelSet containers;
        KLVKey primaryContainer;
        KLVKey soundContainer;
        EssenceFamily family = EssenceFamily::notSet;
        std::uint32_t version = 0;
        std::uint32_t bodySID = 0;
        std::uint32_t indexSID = 0;
        std::optional<MXFRational> editRate;
        UserStampChecker stamps;
    };

    bool adoptContainers(const LabelSet& listed);
    void adoptSoundContainer(const LabelSet& listed);
    void adoptMultipleWrappings(const LabelSet& listed);
    void checkSystemEssenceContainer();
    void requireSystemEssenceContainer(const KLVKey& expected);
    void checkEditRate(MXFRational rate, const std::string& name);
    bool isGWProxyIndexEditRate(MXFRational rate) const;

    VEXAValidationMode::Enum mode_;
    ErrorHandler* errors_ = nullptr;
    KLVKey systemContainer_;
    File file_;
};

} // namespace vexa
