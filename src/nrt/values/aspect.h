#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/util/rational.h"

#include <string>
#include <string_view>

namespace vexa {

/// The width of a pixel over its height; 0/0 when the aspect ratio is not set.
MXFRational pictureGeometry(EssenceFamily family, MXFRational aspectRatio, const PictureSize& displaySize,
                            bool progressive);

/// "4:3" or "1.25:1" for a picture geometry; empty for 0/0.
std::string pixelAspectToText(MXFRational geometry);

/// The usual name of an aspect ratio; empty when it has none with this geometry.
std::string aspectRatioToText(MXFRational aspectRatio, MXFRational geometry);

/// The name of the aspect that a raster comes close to, as codec names spell it; empty for none.
std::string_view rasterAspectLabel(const PictureSize& size);

/// Two whole numbers around a separator.
MXFRational textToRatio(std::string_view text, char separator);

} // namespace vexa
