#pragma once

#include "vexa/util/uuid.h"

/// The identifiers of the validators' findings, by what a finding is about.
namespace vexa::finding {

inline constexpr util::uuid base = "4C500000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;

inline constexpr util::uuid operationalPattern = base.message(0x0001);
inline constexpr util::uuid essenceContainers = base.message(0x0002);
inline constexpr util::uuid partitionOrder = base.message(0x0003);
inline constexpr util::uuid partitionStatus = base.message(0x0004);
inline constexpr util::uuid missingFooter = base.message(0x0005);
inline constexpr util::uuid missingRandomIndex = base.message(0x0006);
inline constexpr util::uuid alignment = base.message(0x0007);
inline constexpr util::uuid headerByteCount = base.message(0x0008);
inline constexpr util::uuid bodySID = base.message(0x0009);
inline constexpr util::uuid indexSID = base.message(0x000A);
inline constexpr util::uuid missingItem = base.message(0x000B);
inline constexpr util::uuid wrongValue = base.message(0x000C);
inline constexpr util::uuid unexpectedItem = base.message(0x000D);
inline constexpr util::uuid userStamp = base.message(0x000E);
inline constexpr util::uuid version = base.message(0x000F);
inline constexpr util::uuid continuityCount = base.message(0x0010);
inline constexpr util::uuid systemItem = base.message(0x0011);
inline constexpr util::uuid timecodeMismatch = base.message(0x0012);
inline constexpr util::uuid timecodeFields = base.message(0x0013);
inline constexpr util::uuid oddEditUnits = base.message(0x0101);

} // namespace vexa::finding
