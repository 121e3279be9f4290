#pragma once

#include "vexa/util/rational.h"

#include <string>
#include <string_view>

namespace vexa {

/// "23.98p", or for interlaced pictures the field rate, as in "59.94i"; "variable" for a zero denominator.
std::string frameRateToText(MXFRational rate, bool progressive);

/// The frame rate of one of the sixteen texts that a format may have.
MXFRational textToFormatFps(std::string_view text);

/// Whether a frame-rate text ends in "p" rather than "i".
bool formatFpsIsProgressive(std::string_view text);

/// The frame rate of any frame-rate text; 0/0 for "variable".
MXFRational textToCaptureFps(std::string_view text);

} // namespace vexa
