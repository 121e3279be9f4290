#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa {

/// Whether the pointer holds an object of class `T` or of a class derived from it.
template <typename T, typename Base>
bool isInstanceOf(const std::shared_ptr<Base>& object) {
    return dynamic_cast<const T*>(object.get()) != nullptr;
}

/// @{
/// The first element of class `T` in a reference array, given by its accessors; empty when there is none. The result is
/// const when the holder is.
///
///     findFirstOfType<MaterialPackage>(*storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt)
template <typename T, typename Holder, typename Element>
std::shared_ptr<const T> findFirstOfType(const std::type_identity_t<Holder>& holder,
                                         std::size_t (Holder::*count)() const,
                                         std::shared_ptr<const Element> (Holder::*at)(std::size_t) const) {
    for (std::size_t index = 0; index < (holder.*count)(); ++index) {
        if (auto found = std::dynamic_pointer_cast<const T>((holder.*at)(index))) {
            return found;
        }
    }
    return nullptr;
}

template <typename T, typename Holder, typename Element>
std::shared_ptr<T> findFirstOfType(std::type_identity_t<Holder>& holder, std::size_t (Holder::*count)() const,
                                   std::shared_ptr<const Element> (Holder::*at)(std::size_t) const) {
    return std::const_pointer_cast<T>(findFirstOfType<T>(static_cast<const Holder&>(holder), count, at));
}
/// @}

/// The same for an optional array, which has no such element when it is absent.
template <typename T, typename Holder, typename Element>
std::shared_ptr<const T>
findFirstOfType(const std::type_identity_t<Holder>& holder, std::size_t (Holder::*count)() const,
                std::shared_ptr<const Element> (Holder::*at)(std::size_t) const, bool (Holder::*has)() const) {
    return (holder.*has)() ? findFirstOfType<T>(holder, count, at) : nullptr;
}

/// The pair as a list of two, which is how a descriptor holds its video line map.
template <typename T>
std::vector<T> pairToVector(const std::pair<T, T>& pair) {
    return {pair.first, pair.second};
}

/// `value`, or `substitute` when `value` is the `sentinel` that means "not given".
template <typename T>
constexpr T substituteIfEqual(const T& value, const T& sentinel, const T& substitute) {
    return value == sentinel ? substitute : value;
}

} // namespace vexa
