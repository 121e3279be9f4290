#pragma once

#include "vexa/mxf/messages.h"

/// The identifiers of the reports of the acquisition coder and parser. Their items are local set properties, so they
/// share the findings about local sets and the primer.
namespace vexa::acquisitionMessage {

inline constexpr util::uuid unsupportedDarkKey = mxfutil::nonStandardPrimerKey;
inline constexpr util::uuid duplicateItem = mxfutil::repeatedProperty;
inline constexpr util::uuid unrecognizedItem = mxfutil::unknownTag;

} // namespace vexa::acquisitionMessage
