#pragma once

#include "validation/metadata/reporter.h"
#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/metadata/structure/package.h"

#include <utility>
#include <vector>

namespace vexa {

/// The tracks of a source package that no descriptor has linked to yet.
class TrackList {
public:
    explicit TrackList(const SourcePackage& package);

    /// Takes a track off the list. False when it is not on it.
    bool claim(const KLVKey& dataDefinition, std::uint32_t trackID);

private:
    std::vector<std::pair<KLVKey, std::uint32_t>> tracks_;
};

/// What a file descriptor should describe.
struct DescribedEssence {
    MXFRational sampleRate; ///< Not judged when its denominator is 0.
    KLVKey container;
    KLVKey dataDefinition; ///< Of the track that it links to; all zero for no link.
};

/// Judges what all file descriptors have, and claims the linked track.
void validateFileDescriptor(const FileDescriptor& descriptor, const DescribedEssence& expected, TrackList& tracks,
                            const CheckContext& context);

} // namespace vexa
