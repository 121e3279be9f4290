/*
 * Derives the report identifiers from one base UUID and a message number, so that an error handler
 * can tell reports apart without reading their text.
 */
#pragma once

#include "vexa/util/uuid.h"

/// The identifiers of the reports of the set factories and the model parser.
namespace vexa::modelMessage {

inline constexpr util::uuid base = "4C4F0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;

// The number is what identifies a report. A new one needs an unused number, as renumbering would
// give a report the identifier of another.
inline constexpr util::uuid unrecognizedSet = base.message(1);
inline constexpr util::uuid missingProperty = base.message(2);
inline constexpr util::uuid invalidProperty = base.message(3);
inline constexpr util::uuid duplicateUID = base.message(4);
inline constexpr util::uuid alreadyOwned = base.message(5);
inline constexpr util::uuid invalidReference = base.message(6);
inline constexpr util::uuid backwardReference = base.message(7);
inline constexpr util::uuid unreferencedObjects = base.message(8);
inline constexpr util::uuid danglingReferences = base.message(9);
inline constexpr util::uuid firstObjectNotRoot = base.message(10);

} // namespace vexa::modelMessage
