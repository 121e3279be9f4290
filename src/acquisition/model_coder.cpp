/*
 * Turns acquisition objects into KLV metadata items, one for each object and in the same order.
 * codeSet has the factory make a set of labelled values, gives the dark properties their tags, and
 * passes set and primer to writeSet, which serializes them. A null object or one of an unknown
 * type ends the call with an exception, so no partial list is returned.
 */
#include "vexa/acquisition/model_coder.h"

#include "acquisition/messages.h"
#include "vexa/acquisition/dark_key.h"
#include "vexa/acquisition/model_factory.h"
#include "vexa/klv/writer.h"
#include "vexa/util/byte_vector_device.h"

#include <boost/iostreams/stream.hpp>

#include <typeinfo>

namespace vexa {
namespace {

Bytes writeSet(const MXFPrimedSet& set, const MXFPrimerByLabel& primer) {
    Bytes bytes;
    boost::iostreams::stream<util::byte_vector_device> output(bytes);
    // Otherwise the stream would swallow a failure to grow the vector, and the item would be cut short.
    output.exceptions(std::ios::badbit);
    GenericKLVWriter writer(output);
    writer.startStream(true);
    writer.berLengthForm(berFourByteForm);
    codePrimedSet(writer, primer, set, berFourByteForm);
    writer.endStream(false);
    // What the stream still buffers has to reach the vector before it is returned.
    output.flush();
    return bytes;
}

class MXFAcquisitionMetadataModelCoderImpl final : public MXFAcquisitionMetadataModelCoder {
public:
    void setErrorHandler(std::shared_ptr<ErrorHandler> handler) override {
        // The factory gets its copy first, because the move below leaves the parameter empty.
        factory_.setErrorHandler(handler);
        errorHandler_ = std::move(handler);
    }

    AcquisitionMetadataItems code(const AcquisitionMetadataObjects& objects) override {
        AcquisitionMetadataItems items;
        items.reserve(objects.size());
        for (const auto& object : objects) {
            if (!object)
                throw std::bad_typeid();
            items.emplace_back(klvMetadataItemType, codeSet(*object));
        }
        return items;
    }

private:
    Bytes codeSet(const AcquisitionMetadataObject& object) {
        util::check(factory_.canCode(typeid(object)), "valid acquisition metadata type");
        // shared_from_this() needs an object that a shared_ptr already owns.
        MXFPrimedSet set = factory_.code(object.shared_from_this()).first;
        // A zero UID stands for none and is not written; the grabber puts a blank one in again on
        // reading.
        if (object.getInstanceUID().isZero())
            set.properties.erase(instanceUIDLabel);

        const MXFPrimerByLabel& setPrimer = factory_.getSetPrimer(typeid(object));
        if (object.beginDarkProperties() == object.endDarkProperties())
            return writeSet(set, setPrimer);

        // The tags of this object's dark properties go into a copy, so the set primer stays the
        // same for the next object.
        MXFPrimerByLabel primer = setPrimer;
        for (auto key = object.beginDarkProperties(); key != object.endDarkProperties(); ++key)
            tagOrDrop(*key, primer, set);
        return writeSet(set, primer);
    }

    /// Only a dark property whose key holds its tag can be written.
    void tagOrDrop(const KLVKey& darkKey, MXFPrimerByLabel& primer, MXFPrimedSet& set) {
        if (isDarkAcquisitionMetadataKey(darkKey)) {
            // The key carries its own tag: an item that the parser kept under the dark key of
            // 0xE201 is written with tag 0xE201 again.
            primer[darkKey] = darkAcquisitionMetadataTag(darkKey);
        } else if (!privatePropertyKeyPattern.matches(darkKey)) {
            if (errorHandler_)
                errorHandler_->warning(acquisitionMessage::unsupportedDarkKey,
                                       "unsupported dark acquisition metadata key - " + toString(darkKey));
            // The primer has no tag for this key, so the property leaves the set and the rest is
            // still written.
            set.properties.erase(darkKey);
        }
    }

    MXFAcquisitionMetadataModelFactory factory_;
    std::shared_ptr<ErrorHandler> errorHandler_;
};

} // namespace

std::shared_ptr<MXFAcquisitionMetadataModelCoder> createMXFAcquisitionMetadataModelCoder() {
    return std::make_shared<MXFAcquisitionMetadataModelCoderImpl>();
}

} // namespace vexa
