#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The values that decide the essence container label of pictures.
struct PictureFormat {
    std::uint32_t bitRate;
    MXFRational editRate;
    PictureSize displaySize;
    bool progressive;
    Subsampling subsampling;
    std::uint16_t profileAndLevel;
};

/// How the pictures of one family are wrapped.
struct FamilyWrapping {
    EssenceFamily family;
    bool (*isContainer)(const KLVKey&);
    KLVKey (*containerLabel)(const PictureFormat&);
    const KLVKey* elementKey;
};

/// How one kind of sound is wrapped.
struct SoundWrapping {
    SoundCarriage carriage;
    bool (*isContainer)(const KLVKey&); ///< Null when the sound belongs to one family, whose label implies it
    const KLVKey* containerLabel;       ///< Null when the sound lies in the container of the pictures
    KLVKey elementKey;                  ///< Zero bytes are the element count and number
    std::int32_t defaultSamplingRate;   ///< 0 when it must be stated
};

/// The row of a family. Fails for a number that is none.
const FamilyWrapping& familyWrapping(EssenceFamily family);

/// The row of the family that an essence container label belongs to, or null.
const FamilyWrapping* findFamilyWrapping(const KLVKey& container);

/// The row of a sound carriage. Fails for a number that is none.
const SoundWrapping& soundWrapping(SoundCarriage carriage);

/// The row of the sound that an essence container label names, or null.
const SoundWrapping* findSoundWrapping(const KLVKey& container);

} // namespace vexa
