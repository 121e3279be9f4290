/*
 * Derives a fixed identifier for each kind of finding from one shared base UUID and a number, at
 * compile time. The high byte of the number selects a range and the low byte counts within it from
 * 1. The base has to stand before the other constants, because their initializers use it.
 */
#pragma once

#include "vexa/util/uuid.h"

namespace vexa::mxfutil {

/// The base of the identifiers of findings about partitions, primers, local sets and index table segments.
inline constexpr util::uuid structureMessages = "4C4C0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;

/// \name The file as a whole
/// \{
inline constexpr util::uuid unexpectedElement = structureMessages.message(0x0001);
// The value follows from the base and the number alone, so renaming or reordering these constants
// keeps it, while renumbering does not.
inline constexpr util::uuid invalidRunIn = structureMessages.message(0x0002);
inline constexpr util::uuid misplacedRandomIndex = structureMessages.message(0x0003);
inline constexpr util::uuid unalignedHeaderByteCount = structureMessages.message(0x0004);
inline constexpr util::uuid unalignedIndexByteCount = structureMessages.message(0x0005);
inline constexpr util::uuid invalidRandomIndex = structureMessages.message(0x0006);
inline constexpr util::uuid nonStandardLengthCoding = structureMessages.message(0x0007);
inline constexpr util::uuid inconsistentIndexSegment = structureMessages.message(0x0008);
inline constexpr util::uuid partitionPackNotFound = structureMessages.message(0x0009);
// The numbers are hexadecimal: 0x000A is the tenth of its range, and 0x000B comes next.
inline constexpr util::uuid adjacentFillItems = structureMessages.message(0x000A);
/// \}

/// \name Partition packs
/// \{
inline constexpr util::uuid incorrectByteCount = structureMessages.message(0x0101);
inline constexpr util::uuid invalidPartitionValue = structureMessages.message(0x0102);
inline constexpr util::uuid misplacedPartition = structureMessages.message(0x0103);
inline constexpr util::uuid incorrectThisPartition = structureMessages.message(0x0104);
inline constexpr util::uuid incorrectPreviousPartition = structureMessages.message(0x0105);
inline constexpr util::uuid incorrectFooterPartition = structureMessages.message(0x0106);
inline constexpr util::uuid inconsistentIndexSID = structureMessages.message(0x0107);
inline constexpr util::uuid inconsistentBodySID = structureMessages.message(0x0108);
inline constexpr util::uuid incorrectBodyOffset = structureMessages.message(0x0109);
// The high byte changes here although the documentation group goes on: 0x0201 is entry 1 of range
// 2. A further finding numbered after 0x0109 would take 0x010A and leave the version range
// untouched.
inline constexpr util::uuid incompatibleVersion = structureMessages.message(0x0201);
inline constexpr util::uuid otherVersion = structureMessages.message(0x0202);
/// \}

/// \name The primer
/// \{
inline constexpr util::uuid invalidPrimerValue = structureMessages.message(0x0301);
inline constexpr util::uuid nonStandardPrimerKey = structureMessages.message(0x0302);
inline constexpr util::uuid nonStandardPrimerTag = structureMessages.message(0x0303);
inline constexpr util::uuid inconsistentPrimerKey = structureMessages.message(0x0304);
inline constexpr util::uuid inconsistentPrimerTag = structureMessages.message(0x0305);
/// \}

/// \name Properties of local sets
/// \{
inline constexpr util::uuid repeatedProperty = structureMessages.message(0x0401);
inline constexpr util::uuid unknownTag = structureMessages.message(0x0402);
inline constexpr util::uuid missingProperty = structureMessages.message(0x0403);
// The next number in this range is 0x0405. Using a number twice would still compile, but the two
// findings would then have equal identifiers and could not be told apart.
inline constexpr util::uuid invalidProperty = structureMessages.message(0x0404);
/// \}

} // namespace vexa::mxfutil
