#pragma once

#include "vexa/metadata/model/metadata_root.h"
#include "vexa/validation/overridable_locator.h"
#include "vexa/validation/validation_mode.h"

#include <optional>
#include <string_view>

namespace vexa {

/// What all checks of one model share. The pointers may be null.
struct CheckContext {
    VEXAValidationMode::Enum mode;
    ErrorHandler* errors;
    VEXAOverridableLocator* locator;

    bool isDetailed() const { return mode == VEXAValidationMode::detailed; }
};

/// While it lives, the locator answers the end of a set, provided that the set was read from a stream.
class ScopedLocatorOverride {
public:
    /// Either may be null.
    ScopedLocatorOverride(const MetadataRoot* set, VEXAOverridableLocator* locator);
    ScopedLocatorOverride(const ScopedLocatorOverride&) = delete;
    ScopedLocatorOverride& operator=(const ScopedLocatorOverride&) = delete;
    ~ScopedLocatorOverride();

private:
    VEXAOverridableLocator* locator_;
};

/// Words the findings about one set and reports them at its position. A check reports only when its condition does not
/// hold, and returns the condition. What is required gives an error, what is expected a warning.
class Reporter {
public:
    /// `set` may be null. A `className` and a point go before every name.
    Reporter(const CheckContext& context, const MetadataRoot* set, std::string_view className = {})
        : context_(context), set_(set), className_(className) {}

    /// A reporter about the same set, with another class name or with none.
    Reporter as(std::string_view className = {}) const { return {context_, set_, className}; }

    /// "missing NAME"
    bool requirePresent(bool holds, std::string_view name) const;
    bool expectPresent(bool holds, std::string_view name) const;

    /// "unexpected NAME count"
    bool requireCount(bool holds, std::string_view name) const;
    bool expectCount(bool holds, std::string_view name) const;

    /// "unexpected NAME value"
    bool requireValue(bool holds, std::string_view name) const { return checkValue(holds, false, name); }
    bool expectValue(bool holds, std::string_view name) const { return checkValue(holds, true, name); }
    bool checkValue(bool holds, bool onlyWarn, std::string_view name) const;

    /// "unexpected NAME"
    bool expectAbsent(bool holds, std::string_view name) const;

    /// A warning about a value, in words of its own.
    bool expect(bool holds, std::string_view text) const;

    /// Expects an optional property to be present, and then to be `wanted` unless nothing is.
    template <typename T>
    void expectProperty(const std::optional<T>& value, std::optional<std::type_identity_t<T>> wanted,
                        std::string_view name) const {
        if (expectPresent(value.has_value(), name) && wanted)
            expectValue(value == wanted, name);
    }

private:
    struct Form {
        util::uuid id;
        std::string_view prefix;
        std::string_view suffix;
    };

    static const Form missingForm, countForm, valueForm, unexpectedForm;

    bool check(bool holds, bool onlyWarn, const Form& form, std::string_view name) const;

    CheckContext context_;
    const MetadataRoot* set_;
    std::string_view className_;
};

/// An optional property of a set, as it is held: `optionalOf<Track::TrackNumberProperty>(track)`.
template <typename Property>
const std::optional<typename Property::Value>& optionalOf(const typename Property::Set& set) {
    return set.*Property::member();
}

/// The wanted value of a property when a rule applies, and else none.
template <typename T>
constexpr std::optional<T> wantedIf(bool applies, T value) {
    return applies ? std::optional(value) : std::nullopt;
}

} // namespace vexa
