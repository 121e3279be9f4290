/*
 * Plays content packages into the system metadata validator and checks the warnings it collects.
 * One helper sends a package with system and package metadata, the other a proxy package with a
 * single system element; tests about gaps or order make the calls themselves. The validator keeps
 * its counters and the faults already reported from package to package, so the sequence of
 * packages within a test matters.
 */
#include "validation/system_validator.h"

#include "support/recording_error_handler.h"
#include "vexa/formats/essence/containers.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

using testing::ElementsAre;

class SystemValidator : public testing::Test {
protected:
    SystemValidator() {
        cross.setErrorHandler(&errors);
        validator.setErrorHandler(&errors);
    }

    void package(std::uint16_t count, std::uint8_t bitmap, const MXFSystemItems& items) {
        MXFSDTICPSystemMetadata metadata;
        metadata.continuityCount = count;
        metadata.systemMetadataBitmap = bitmap;
        validator.startContentPackage();
        validator.systemMetadata(metadata);
        validator.packageMetadata(items);
        validator.endContentPackage();
    }

    void proxyPackage(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) {
        validator.startContentPackage();
        validator.systemElement(frameCount, timecodes);
        validator.endContentPackage();
    }

    RecordingErrorHandler errors;
    DullMXFSDTICPSystemHandler next;
    VEXACrossValidator cross{VEXAValidationMode::detailed};
    // Declared last because it is built from next and cross, which must exist by then.
    VEXASystemValidator validator{next, cross, VEXAValidationMode::detailed, 0};
};

// The first two packages show that the continuity count may wrap from 65535 to 0. Each round then
// repeats every fault: counts that jump, a bitmap without 0x10, item 0x83 (the UMID) in second
// place or absent, and an empty package. Two rounds still give six lines, one for each kind.
TEST_F(SystemValidator, WarnsOnceOfEachLastingFault) {
    package(65535, 0x10, {{0x83, {}}, {0x88, {}}});
    package(0, 0x10, {{0x83, {}}});
    EXPECT_THAT(errors.reports, testing::IsEmpty());
    for (int round = 0; round < 2; ++round) {
        package(5, 0x00, {{0x88, {}}, {0x83, {}}});
        package(7, 0x10, {});
        validator.startContentPackage();
        validator.endContentPackage();
    }
    EXPECT_THAT(errors.reports,
                ElementsAre("warning 4C500010 unexpected MXFSDTICPSystemMetadata.continuityCount",
                            "warning 4C50000E missing MXFSDTICPSystemMetadata.userStamp",
                            "warning 4C500011 UMID should be first item in package metadata",
                            "warning 4C500011 UMID not found in package metadata",
                            "warning 4C500011 missing system metadata", "warning 4C500011 missing package metadata"));
}

// Six calls give four lines: the control calls share one, and the second sound call adds none
// after the warning its first already drew. The package stays open, so the lines come from the
// element calls alone.
TEST_F(SystemValidator, WarnsOfElementsOutOfOrder) {
    validator.startContentPackage();
    validator.controlData(0, {});
    validator.controlData(0, {});
    validator.dataMetadata({});
    validator.soundMetadata({});
    validator.pictureMetadata({});
    validator.soundMetadata({});
    EXPECT_THAT(errors.reports,
                ElementsAre("warning 4C500011 unexpected control element", "warning 4C500011 unexpected data metadata",
                            "warning 4C500011 unexpected sound metadata",
                            "warning 4C500011 unexpected picture metadata"));
}

// Timecodes, when present, set the number of frames, otherwise the frame count does. The first
// package counts 2 despite its 9, the second 23, which makes 25 frames or one second at 25 per
// second. The third therefore starts correctly at 0x0100, and its next stamp should be 00:00:01:01
// but is 0x0201.
TEST_F(SystemValidator, CountsTheFramesOfProxyPackages) {
    cross.essenceContainers({essenceContainers::gwProxy});
    cross.timelineTrackEditRate({25, 1});
    cross.timecodeComponent(0, 0, -1, false);
    proxyPackage(9, {0x00, 0x01});
    proxyPackage(23, {});
    proxyPackage(0, {0x0100, 0x0201});
    EXPECT_THAT(errors.reports, ElementsAre("warning 4C500012 timecode discontinuity detected, expected user stamp "
                                            "'00:00:01:01', actual '00:00:02:01'"));
}

} // namespace
} // namespace vexa::test
