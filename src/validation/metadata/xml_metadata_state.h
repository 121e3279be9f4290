#pragma once

namespace vexa {

/// How a block of header metadata may carry the XML metadata of its clip.
enum class XMLMetadataState {
    none,             ///< Not at all.
    dark,             ///< As a dark KLV item, or not at all.
    textBased,        ///< As text-based descriptive metadata, which must be there.
    optionalTextBased ///< As text-based descriptive metadata, or not at all.
};

} // namespace vexa
