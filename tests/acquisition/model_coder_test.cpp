/*
 * Tests what the acquisition model coder leaves out and what it refuses. Dark properties without a
 * tag are dropped with a warning, while objects of an unknown type and values too long for their
 * length fields make it throw.
 */
#include "local_sets.h"
#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "vexa/acquisition/set_factories.h"

namespace vexa::test {
namespace {

TEST(AcquisitionCoder, DropsDarkPropertiesThatHaveNoTag) {
    const auto object = createAnonymous<LensUnitMetadata>();
    object->setIrisInFNumber(1);
    object->setIrisInTNumber(2);
    object->setDarkProperty("00.01.02.03.04.05.06.07.08.09.0a.0b.0c.0d.0e.0f"_ul, hex("AA"));
    object->setDarkProperty("06.0e.2b.34.01.01.01.0d.04.20.02.02.01.00.00.00"_ul, hex("BB")); // The F number's label.
    object->setDarkProperty(darkAcquisitionMetadataKey(0x8008), hex("CC"));                   // The T number's tag.
    object->setDarkProperty(setOrderHintKey, hex("DD"));
    // The tag 8008 comes twice: the dark property is written after the T number and does not
    // replace it.
    const auto expected = klvItem(localSet(lens, "8008 0002 0002 8008 0001 CC"));
    EXPECT_EQ(code({object}), expected);

    // A handler must not change the bytes. The order hint is left out as well, but without a
    // warning.
    const auto handler = std::make_shared<RecordingErrorHandler>();
    const auto coder = createMXFAcquisitionMetadataModelCoder();
    coder->setErrorHandler(handler);
    EXPECT_EQ(coder->code({object}), expected);
    const std::string warning = "warning 4C4C0302 unsupported dark acquisition metadata key - ";
    EXPECT_EQ(handler->reports, (std::vector{warning + "00.01.02.03.04.05.06.07.08.09.0A.0B.0C.0D.0E.0F",
                                             warning + "06.0E.2B.34.01.01.01.0D.04.20.02.02.01.00.00.00"}));
}

TEST(AcquisitionCoder, RefusesEmptyPointersAndDerivedClasses) {
    // Adds nothing to its base and is still refused, since the exact type counts.
    struct OwnCamera : CameraUnitMetadata {};
    EXPECT_THROW(code({nullptr}), std::bad_typeid);
    EXPECT_CHECK_FAILS(code({std::make_shared<OwnCamera>()}), "valid acquisition metadata type");
}

TEST(AcquisitionCoder, RefusesWhatItsLengthFieldsCannotHold) {
    const auto object = LensUnitMetadata::create();
    // 65535 is the most that the two-byte length of an item can hold.
    object->setLensAttributes(std::string(65535, 'x'));
    EXPECT_EQ(dynamic_cast<LensUnitMetadata&>(*parse(code({object})).at(0)).getLensAttributes(),
              object->getLensAttributes());

    object->setLensAttributes(std::string(65536, 'x'));
    EXPECT_CHECK_FAILS(code({object}), "enough octets");

    object->removeLensAttributes();
    // Each value fits its own item, but 256 * (65535 + 4) = 16777984 bytes with tags and lengths
    // exceed the 16777215 of the set's three-byte length.
    for (std::uint16_t tag = 0; tag < 256; ++tag)
        object->setDarkProperty(darkAcquisitionMetadataKey(tag), Bytes(65535));
    EXPECT_CHECK_FAILS(code({object}), "enough subsequent octets");
}

} // namespace
} // namespace vexa::test
