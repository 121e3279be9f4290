/*
 * Puts a validator in front of a handler of the application when validation is on, and otherwise
 * returns the handler itself. The validators are kept in this object and share one cross
 * validator, so the returned pointers hold only while it lives, and asking for the same kind again
 * replaces the validator made before.
 */
#include "toolkit/reading/validation.h"

namespace vexa {

Validation::Validation(const Slots& slots, VEXACrossValidator& cross, VEXAValidationMode::Enum mode,
                       ErrorHandler* errors)
    : slots_(slots), cross_(cross), mode_(mode), errors_(errors) {
    cross_.setErrorHandler(errors);
}

MXFStructureHandler* Validation::structure() {
    if (!isOn() || !slots_.structure)
        return slots_.structure.get();
    structure_.emplace(*slots_.structure, cross_, mode_).setErrorHandler(errors_);
    return &*structure_;
}

VEXAMetadataHandler* Validation::metadata(std::shared_ptr<VEXAOverridableLocator> locator) {
    if (!isOn() || !slots_.metadata)
        return slots_.metadata.get();
    metadata_.emplace(*slots_.metadata, cross_, mode_).setErrorHandler(errors_);
    metadata_->setOverridableLocator(std::move(locator));
    return &*metadata_;
}

MXFIndexHandler* Validation::index() {
    if (!isOn() || !slots_.index)
        return slots_.index.get();
    return &index_.emplace(*slots_.index, cross_);
}

// Depends on the SDTI-CP handler: without one, the other two handlers are returned directly even
// when validation is on.
PackageReceivers Validation::packages(std::int64_t firstEditUnit) {
    if (!isOn() || !slots_.sdticpSystem)
        return {slots_.gcStructure.get(), slots_.sdticpSystem.get(), slots_.gwProxySystem.get()};
    VEXASystemValidator& validator = system_.emplace(*slots_.sdticpSystem, cross_, mode_, firstEditUnit);
    validator.setErrorHandler(errors_);
    validator.setGCStructureHandler(slots_.gcStructure.get());
    validator.setGWProxySystemHandler(slots_.gwProxySystem.get());
    // One validator takes all three places, also where the application's own handler is null.
    return {&validator, &validator, &validator};
}

} // namespace vexa
