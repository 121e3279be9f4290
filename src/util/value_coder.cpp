#include "vexa/util/value_coder.h"

#include "util/utf16.h"
#include "vexa/util/text.h"

namespace vexa {
namespace {

void checkSurrogatesArePaired(std::u16string_view units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        util::check(!utf16::isTrailing(units[i]), "expected UTF-16 character or leading surrogate");
        if (utf16::isLeading(units[i])) {
            ++i;
            util::check(i < units.size() && utf16::isTrailing(units[i]), "expected UTF-16 trailing surrogate");
        }
    }
}

void append(Bytes& out, ByteSpan bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

void ValueCoder<UMID>::encode(Bytes& out, const UMID& umid) {
    append(out, umid.checkedBytes());
}

UMID ValueCoder<UMID>::decode(ByteCursor& in) {
    util::check(in.remaining() == UMID::basicSize || in.remaining() == UMID::extendedSize, "valid UMID size");
    UMID umid = UMID::zero(in.remaining() == UMID::extendedSize ? UMID::extended : UMID::basic);
    in.readInto(umid.bytes);
    return umid;
}

void ValueCoder<std::string>::encode(Bytes& out, const std::string& text) {
    append(out, util::asBytes(text.data(), text.size()));
}

std::string ValueCoder<std::string>::decode(ByteCursor& in) {
    const ByteSpan bytes = in.readRest();
    return {bytes.begin(), bytes.end()};
}

void ValueCoder<std::wstring>::encode(Bytes& out, const std::wstring& text) {
    const std::u16string units = util::toUTF16(text);
    const std::size_t start = out.size();
    out.resize(start + units.size() * sizeof(char16_t));
    for (std::size_t i = 0; i < units.size(); ++i)
        util::storeBigEndian(&out[start + i * sizeof(char16_t)], units[i]);
}

std::wstring ValueCoder<std::wstring>::decode(ByteCursor& in) {
    util::check(in.remaining() % sizeof(char16_t) == 0, "correct size of UTF-16 string");
    std::u16string units(in.remaining() / sizeof(char16_t), u'\0');
    for (char16_t& unit : units)
        unit = in.get<char16_t>();
    checkSurrogatesArePaired(units);
    return util::fromUTF16(units);
}

} // namespace vexa
