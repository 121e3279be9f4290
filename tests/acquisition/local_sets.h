#pragma once

#include "support/bytes.h"
#include "vexa/acquisition/model_coder.h"
#include "vexa/acquisition/model_parser.h"

#include <string>

namespace vexa::test {

/// Byte 12 of the set keys.
inline const std::string lens = "01", camera = "02", gps = "06", userDefined = "7F";

/// The set of this kind with the local items spelt in hexadecimal.
inline Bytes localSet(const std::string& kind, const std::string& items) {
    const Bytes value = hex(items);
    Bytes head = hex("060E2B34 02530101 0C020101" + kind + "010000 83000000");
    util::storeBigEndian(&head[17], value.size(), 3);
    return join({head, value});
}

inline AcquisitionMetadataItems klvItem(const Bytes& bytes) {
    return {{136, bytes}};
}

inline AcquisitionMetadataItems code(const AcquisitionMetadataObjects& objects) {
    return createMXFAcquisitionMetadataModelCoder()->code(objects);
}

inline AcquisitionMetadataObjects parse(const AcquisitionMetadataItems& items) {
    return createMXFAcquisitionMetadataModelParser()->parse(items);
}

/// A new object whose instance UID is not written.
template <typename Set>
std::shared_ptr<Set> createAnonymous() {
    auto object = Set::create();
    object->setInstanceUID(MXFUID::zero());
    return object;
}

} // namespace vexa::test
