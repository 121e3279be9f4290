#include "toolkit/driver/content_package_writer.h"

#include "formats/table_lookup.h"
#include "toolkit/driver/answers.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/klv/ber_length.h"
#include "vexa/mxf/container/essence_handler.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/util/check.h"
#include "vexa/util/text.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr std::size_t elementNumberByte = 15;

struct PictureFallback {
    EssenceFamily family;
    VEXASource::Buffer (VEXASource::*fetch)();
};

constexpr PictureFallback pictureFallbacks[] = {
    {EssenceFamily::d10, &VEXASource::getD10PictureElement},
    {EssenceFamily::mpeg, &VEXASource::getMPEGPictureElement},
    {EssenceFamily::ulvoRaw, &VEXASource::getRawPictureElement},
    {EssenceFamily::avc, &VEXASource::getAVCPictureElement},
};

VEXASource::Buffer fetchSound(VEXASource& source, VEXAEssenceFormat::Enum format, std::uint32_t channel) {
    const bool isD10 = format == VEXAEssenceFormat::d10;
    if (VEXASource::Buffer buffer = source.getSoundElement(format, isD10 ? 0 : channel))
        return buffer;
    if (isD10)
        return source.getD10SoundElement();
    return isEssenceFormatVariant2(format) ? source.getChannelSoundElement(channel) : nullptr;
}

void checkFits(const EssenceElement& element, std::size_t number, std::uint64_t size) {
    const std::uint64_t klvSize = sizeof(KLVKey) + berLengthFieldSize(element.berLengthForm) + size;
    if (klvSize != element.size && klvSize + smallestFillSize > element.size)
        util::fail("valid CBE element size 0x" + util::toHex(klvSize + smallestFillSize) + ", element " +
                   std::to_string(number) + ", expected maximum size 0x" + util::toHex(element.size));
}

std::uint64_t proxyTimecode(const SMPTE326MDateTime& stamp) {
    std::uint64_t timecode = 0;
    if (stamp[0] == SMPTE326MDateTime::timecodeType)
        for (std::size_t i = 0; i < sizeof timecode; ++i)
            timecode |= std::uint64_t{stamp[1 + i]} << 8 * i;
    return timecode;
}

} // namespace

VEXASource::Buffer fetchPicture(VEXASource& source, VEXAEssenceFormat::Enum format, std::uint32_t channel) {
    VEXASource::Buffer buffer = source.getPictureElement(format, channel);
    const auto* fallback = findRow(pictureFallbacks, &PictureFallback::family, essenceFamily(format));
    if (buffer || !fallback)
        return buffer;
    util::check(channel == 0, "supported picture element channel");
    return (source.*fallback->fetch)();
}

ContentPackageWriter::ContentPackageWriter(VEXASource& source, VEXADriverConfiguration& configuration,
                                           VEXAWriter& writer, MXFGCStructureHandler& container,
                                           MXFGCEssenceHandler& essence)
    : source_(source), configuration_(configuration), writer_(writer), container_(container), essence_(essence) {
    sdtiMetadata_.systemMetadataBitmap = configuration.getSystemMetadataBitmap();
    sdtiMetadata_.contentPackageRate = contentPackageRateCode(masterMetadataOf(configuration)->getEditRate());
    sdtiMetadata_.essenceContainer = configuration.getSystemEssenceContainer();
    sendPictureMetadata_ = source.hasPictureMetadata();
}

void ContentPackageWriter::write(std::int64_t position) {
    container_.startContentPackage();
    container_.startItem();
    if (const std::uint32_t size = configuration_.getSystemItemByteCount(); size != 0) {
        container_.startFixedSizeElement(size);
        writeSystemElement(position);
        container_.endFixedSizeElement();
    }

    const std::vector<EssenceElement>& elements = configuration_.getEssenceElements();
    for (std::size_t number = 0; number < elements.size(); ++number) {
        const EssenceElement& element = elements[number];
        if (element.constantSize) {
            container_.startFixedSizeElement(element.size);
            writeElement(element, number);
            container_.endFixedSizeElement();
            continue;
        }
        container_.startVariableSizeElement(element.size);
        writeElement(element, number);
        container_.endVariableSizeElement();
        if (number + 1 < elements.size()) {
            container_.endItem();
            container_.startItem();
        }
    }
    container_.endItem();
    container_.endContentPackage();
}

void ContentPackageWriter::writeSystemElement(std::int64_t position) {
    SMPTE326MDateTime stamp = source_.getUserStamp();
    if (stamp[0] == 0)
        stamp = configuration_.getDefaultUserStamp(position);

    const VEXADriverConfiguration::SystemElementType type = configuration_.getSystemItemType();
    if (type == VEXADriverConfiguration::sdtiCPSystemItem) {
        MXFSDTICPSystemHandler& system = writer_.getSDTICPSystemHandler();
        sdtiMetadata_.userStamp = stamp;
        system.systemMetadata(sdtiMetadata_);
        ++sdtiMetadata_.continuityCount;
        system.packageMetadata(source_.getPackageMetadata());
        if (sendPictureMetadata_)
            system.pictureMetadata(source_.getPictureMetadata());
    } else if (type == VEXADriverConfiguration::gwProxySystemElement) {
        writer_.getGWProxySystemHandler().systemElement(0, {proxyTimecode(stamp)});
    }
}

ContentPackageWriter::Fetched ContentPackageWriter::fetchElementBuffer(const KLVKey& key) {
    const VEXAEssenceFormat::Enum format = masterMetadataOf(configuration_)->getEssenceFormat();
    const std::shared_ptr classifier = classifierOf(configuration_);
    if (classifier->isPictureElement(key))
        return {fetchPicture(source_, format, key[elementNumberByte]), &MXFGCEssenceHandler::pictureElement};
    if (classifier->isSoundElement(key))
        return {fetchSound(source_, format, key[elementNumberByte]), &MXFGCEssenceHandler::soundElement};
    if (classifier->isDataElement(key))
        return {source_.getDataElement(), &MXFGCEssenceHandler::dataElement};
    util::check(classifier->isCompoundElement(key), "supported VEXA Driver essence element key");
    return {source_.getCompoundElement(), &MXFGCEssenceHandler::compoundElement};
}

void ContentPackageWriter::writeElement(const EssenceElement& element, std::size_t number) {
    const auto [buffer, operation] = fetchElementBuffer(element.key);
    const std::uint64_t size = buffer ? buffer->size() : 0;
    if (element.constantSize)
        checkFits(element, number, size);

    const bool hasOwnForm = element.berLengthForm != berFourByteForm;
    if (hasOwnForm)
        essence_.berLengthForm(element.berLengthForm);
    if (char* offered = nullptr; essence_.wantsEssence(element.key, size, offered)) {
        const char* data = size != 0 ? util::asChars(buffer->data()) : nullptr;
        if (data && offered) {
            std::copy_n(data, size, offered);
            data = offered;
        }
        (essence_.*operation)(element.key, data, size);
    }
    if (hasOwnForm)
        essence_.berLengthForm(berFourByteForm);
}

} // namespace vexa
