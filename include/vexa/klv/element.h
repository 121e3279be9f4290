#pragma once

#include "vexa/klv/coding.h"
#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

/// One element whose key has just been read from a stream, for callers that read the keys themselves.
/// It keeps a copy of the key and refers to everything else.
class VEXA_API KLVElement {
public:
    /// `berForm` is the form last announced to the handler, shared by all elements of one read.
    KLVElement(const KLVKey& key, std::istream& input, KLVHandler& handler, std::uint8_t& berForm,
               const Locator& locator, bool seekable);
    virtual ~KLVElement() = default;

    /// Reads the rest of the element and reports it. Throws klvutil::parse_error for malformed or short input.
    virtual void parse() = 0;

    /// The key that was read.
    const KLVKey& key() const { return key_; }
    /// The locator given at construction.
    const Locator& locator() const { return locator_; }

protected:
    /// Reads the rest of the element as one of the given kind.
    void parseAs(KLVElementKind kind);

private:
    KLVKey key_;
    std::istream& input_;
    KLVHandler& handler_;
    std::uint8_t& berForm_;
    const Locator& locator_;
    bool seekable_;
};

/// The element of one kind.
template <KLVElementKind kind>
class KLVElementOf final : public KLVElement {
public:
    using KLVElement::KLVElement;

    void parse() override { parseAs(kind); }
};

using KLVIndividualItem = KLVElementOf<KLVElementKind::individualItem>;
using KLVLabel = KLVElementOf<KLVElementKind::label>;
using KLVUniversalSet = KLVElementOf<KLVElementKind::universalSet>;
using KLVLocalSet = KLVElementOf<KLVElementKind::localSet>;
using KLVFixedLengthPack = KLVElementOf<KLVElementKind::fixedLengthPack>;
using KLVVariableLengthPack = KLVElementOf<KLVElementKind::variableLengthPack>;
using KLVWrapper = KLVElementOf<KLVElementKind::wrapper>;

/// Makes the element of the kind that the key names. Throws as elementKind() does.
VEXA_API std::shared_ptr<KLVElement> createKLVElement(const KLVKey& key, std::istream& input, KLVHandler& handler,
                                                      std::uint8_t& berForm, const Locator& locator, bool seekable);

} // namespace vexa
