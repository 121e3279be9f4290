#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"
#include "vexa/validation/validation_mode.h"

/// \file
/// What the kit's profiles admit, by validation mode and by the essence container of the pictures.

namespace vexa {

/// True for the two AS-11 modes.
constexpr bool isAS11(VEXAValidationMode::Enum mode) {
    return mode == VEXAValidationMode::as11DPP || mode == VEXAValidationMode::as11XML;
}

/// The family of a picture essence container; `notSet` for any other label.
EssenceFamily familyOf(const KLVKey& container);

/// Whether a file of this mode may have its pictures in the container.
bool isPrimaryEssenceContainerForMode(const KLVKey& container, VEXAValidationMode::Enum mode);

/// Whether a file may list this sound essence container beside pictures of the family.
bool admitsSoundContainer(EssenceFamily family, const KLVKey& sound, VEXAValidationMode::Enum mode);

/// Whether pictures in the container, which is all zero while it is not known, may have this edit rate.
bool isSupportedEditRate(const KLVKey& container, MXFRational rate);

} // namespace vexa
