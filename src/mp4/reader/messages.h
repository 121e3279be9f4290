/*
 * Numbers the reader's messages under one base identifier, so that an error handler can tell them
 * apart; numbers must stay distinct.
 */
#pragma once

#include "vexa/util/uuid.h"

namespace vexa::mp4 {

inline constexpr util::uuid readerMessages = "E10F0000-F1A1-11EE-A5F7-3C52826FC23D"_uuid;

inline constexpr util::uuid unsupportedRealtimeTag = readerMessages.message(1);
inline constexpr util::uuid invalidRealtimeSample = readerMessages.message(2);
inline constexpr util::uuid unreadableXMLLocation = readerMessages.message(3);

} // namespace vexa::mp4
