#pragma once

#include "vexa/util/uuid.h"

/// The identifiers of the reports of the acquisition coder and parser.
namespace vexa::acquisitionMessage {

inline constexpr util::uuid base = "4C4C0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;

inline constexpr util::uuid unsupportedDarkKey = base.message(0x0302);
inline constexpr util::uuid duplicateItem = base.message(0x0401);
inline constexpr util::uuid unrecognizedItem = base.message(0x0402);

} // namespace vexa::acquisitionMessage
