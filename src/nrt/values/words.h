#pragma once

#include "vexa/nrt/codes.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vexa {

/// The words for the codes 0, 1, 2 and so on. Any other word or code fails with the expectation.
template <typename Code, std::size_t size>
struct Vocabulary {
    std::string_view expectation;
    std::array<std::string_view, size> words;

    std::string toText(Code code) const {
        util::check(code < size, expectation);
        return std::string(words[code]);
    }

    Code fromText(std::string_view text) const {
        const auto word = std::ranges::find(words, text);
        util::check(word != words.end(), expectation);
        return static_cast<Code>(word - words.begin());
    }
};

inline constexpr Vocabulary<VideoPort::Enum, 10> videoPorts{"valid VideoPort",
                                                            {"ANALOG-COMPONENT", "ANALOG-COMPOSITE",
                                                             "DIGITAL-COMPONENT", "DIGITAL-COMPOSITE", "DIRECT",
                                                             "T-WIRE", "MXF", "SDTI", "SDTI-CP", "OTHERS"}};

inline constexpr Vocabulary<AudioPort::Enum, 10> audioPorts{
    "valid AudioPort",
    {"ANALOG", "AES-EBU", "DIRECT", "T-WIRE", "MXF", "SDI", "SDTI", "SDTI-CP", "DIGITAL-TNR", "OTHERS"}};

inline constexpr Vocabulary<TargetMaterialStatus::Enum, 3> targetMaterialStatuses{"valid TargetMaterialStatus",
                                                                                  {"OK", "NG", "KEEP"}};

inline constexpr Vocabulary<LtcChangeStatus::Enum, 6> ltcChangeStatuses{
    "valid LTC Change status", {"increment", "still", "end", "increase", "decrease", "over"}};

inline constexpr Vocabulary<AcquisitionEventStatus::Enum, 4> acquisitionEventStatuses{
    "invalid NRT acquisiton change event status", {"none", "start", "spot", "over"}};

} // namespace vexa
