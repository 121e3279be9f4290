#pragma once

#include "vexa/util/export.h"
#include "vexa/util/uid.h"

namespace vexa {

/// A source of instance UIDs. An application supplies its own to make its files reproducible.
class VEXA_API MXFUIDGenerator {
public:
    virtual ~MXFUIDGenerator();

    /// A UID that this generator has not given before.
    virtual MXFUID generate() = 0;
};

/// Gives random UUIDs.
class VEXA_API VEXADefaultUIDGenerator : public MXFUIDGenerator {
public:
    MXFUID generate() override;
};

} // namespace vexa
