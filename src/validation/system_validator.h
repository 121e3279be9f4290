#pragma once

#include "validation/cross_validator.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/mxf/system/sdticp_handler.h"

#include <optional>

namespace vexa {

/// Judges the order and presence of system items, and counts edit units so that the cross validator can judge their
/// user stamps. It passes every event on. No handler is owned, and those that have setters may be null.
class VEXASystemValidator final : public MXFSDTICPSystemHandler,
                                  public MXFGCStructureHandler,
                                  public MXFGWProxySystemHandler {
public:
    /// `startPosition` is the edit unit of the first content package.
    VEXASystemValidator(MXFSDTICPSystemHandler& next, VEXACrossValidator& cross, VEXAValidationMode::Enum mode,
                        std::int64_t startPosition)
        : next_(next), cross_(cross), mode_(mode), position_(static_cast<std::uint64_t>(startPosition)) {}

    void setGCStructureHandler(MXFGCStructureHandler* handler) { structure_ = handler; }
    void setGWProxySystemHandler(MXFGWProxySystemHandler* handler) { proxy_ = handler; }
    void setErrorHandler(ErrorHandler* errors) { errors_ = errors; }

    void systemMetadata(const MXFSDTICPSystemMetadata& metadata) override;
    void packageMetadata(const MXFSystemItems& items) override;
    void pictureMetadata(const MXFSystemItems& items) override;
    void soundMetadata(const MXFSystemItems& items) override;
    void dataMetadata(const MXFSystemItems& items) override;
    void controlData(std::uint32_t tag, const Bytes& value) override;

    void startStream(std::uint64_t kagSize) override;
    void endStream() override;
    void startContentPackage() override;
    void endContentPackage() override;
    void startItem() override { structure().startItem(); }
    void endItem() override { structure().endItem(); }
    void startFixedSizeElement(std::uint64_t size) override { structure().startFixedSizeElement(size); }
    void endFixedSizeElement() override { structure().endFixedSizeElement(); }
    void startVariableSizeElement(std::uint64_t alignment) override { structure().startVariableSizeElement(alignment); }
    void endVariableSizeElement() override { structure().endVariableSizeElement(); }

    void systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) override;

private:
    /// How far a content package has come, in the order of SMPTE ST 385.
    enum class Stage { start, system, package, picture, sound, data, control, proxy, end };

    /// A warning that would otherwise come with every content package.
    class OneWarning {
    public:
        void unless(bool holds, const util::uuid& id, std::string_view text, ErrorHandler* errors);

    private:
        bool given_ = false;
    };

    MXFGCStructureHandler& structure() { return structure_ ? *structure_ : noStructure_; }
    void advanceTo(Stage stage, std::string_view textWhenLate);
    void checkUMID(const MXFSystemItems& items);
    void checkPresence();
    void checkUserStamp(const SMPTE326MDateTime& stamp);

    MXFSDTICPSystemHandler& next_;
    VEXACrossValidator& cross_;
    VEXAValidationMode::Enum mode_;
    MXFGCStructureHandler* structure_ = nullptr;
    DullMXFGCStructureHandler noStructure_;
    MXFGWProxySystemHandler* proxy_ = nullptr;
    ErrorHandler* errors_ = nullptr;

    std::uint64_t position_;
    std::optional<std::uint16_t> nextContinuityCount_;
    Stage stage_ = Stage::start;
    bool hasSystemMetadata_ = true;
    bool hasPackageMetadata_ = true;
    OneWarning continuity_, userStamp_, systemPresence_, packagePresence_, umidPresence_, umidOrder_;
};

} // namespace vexa
