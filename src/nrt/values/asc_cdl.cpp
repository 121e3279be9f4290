#include "nrt/values/asc_cdl.h"

#include "nrt/values/text_cursor.h"
#include "vexa/nrt/binary16_conversion.h"

namespace vexa {

std::vector<Binary16> identityCDL() {
    const Binary16 one = toBinary16(1), zero;
    return {one, one, one, zero, zero, zero, one, one, one, one};
}

std::string cdlToText(const CDLElement& element, const std::vector<Binary16>& values) {
    constexpr int precision = 5;
    std::string text;
    for (std::size_t i = element.first; i < element.first + element.count; ++i)
        text += (text.empty() ? "" : " ") + binary16ToText(i < values.size() ? values[i] : identityCDL()[i], precision);
    return text;
}

void textToCDL(const CDLElement& element, std::string_view text, std::vector<Binary16>& values) {
    const std::string expectation = std::string("valid ASCCDL") + element.name;
    TextCursor cursor(text, expectation);
    const std::vector<Binary16> neutral = identityCDL();
    for (std::size_t i = element.first; i < element.first + element.count; ++i) {
        cursor.skipWhiteSpace();
        const Binary16 value = toBinary16(cursor.readFloat());
        if (values.size() <= i)
            values.insert(values.end(), neutral.begin() + static_cast<std::ptrdiff_t>(values.size()),
                          neutral.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        values[i] = value;
    }
    cursor.expectEnd();
}

} // namespace vexa
