#pragma once

#include <cstdint>

namespace vexa {

/// The operator's verdict on a clip.
struct TargetMaterialStatus {
    /// The codes, written in a document as "OK", "NG" and "KEEP".
    enum Enum : std::uint32_t {
        ok,
        ng,
        keep,
        none, ///< Admitted in a document in neither direction
    };
};

/// The input from which pictures were recorded.
struct VideoPort {
    /// The codes, written in a document in capitals with hyphens, such as "ANALOG-COMPONENT", "T-WIRE" and "SDTI-CP".
    enum Enum : std::uint32_t {
        analogComponent,
        analogComposite,
        digitalComponent,
        digitalComposite,
        direct,
        tWire,
        mxf,
        sdti,
        sdtiCP,
        others,
    };
};

/// The input from which a sound channel was recorded. The numbers differ from those of VideoPort.
struct AudioPort {
    /// The codes, written in a document in capitals with hyphens, such as "AES-EBU" and "DIGITAL-TNR".
    enum Enum : std::uint32_t { analog, aesEBU, direct, tWire, mxf, sdi, sdti, sdtiCP, digitalTNR, others };
};

/// How the timecode runs from an entry of the LTC change table on.
struct LtcChangeStatus {
    /// The codes, written in a document as they are named here.
    enum Enum : std::uint32_t { increment, still, end, increase, decrease, over };
};

/// The kind of an event in a change table of the acquisition record.
struct AcquisitionEventStatus {
    /// The codes, written in a document as they are named here.
    enum Enum : std::uint32_t { none, start, spot, over };
};

} // namespace vexa
