/*
 * Assembles the stages between a KLV reader and an application's handlers. A chain with nobody to
 * serve builds no parser or splitter, and its input() is then null.
 */
#include "toolkit/reading/chains.h"

#include "vexa/metadata/default_factory.h"

namespace vexa {

ErrorChannel::ErrorChannel(const std::shared_ptr<ErrorHandler>& application) {
    if (!application)
        return;
    locator = std::make_shared<VEXAOverridableLocator>();
    handler = std::make_shared<VEXAOverridableLocator::ErrorHandler>(application, locator);
}

MetadataChain::MetadataChain(VEXAMetadataHandler* receiver, std::shared_ptr<MXFMetadataFactory> factory,
                             const ErrorChannel& errors)
    : factory_(std::move(factory)) {
    if (!receiver)
        return;
    // A factory supplied by the caller keeps its own error handler; only the default one is
    // connected here.
    if (!factory_) {
        factory_ = createVEXADefaultMetadataFactory();
        factory_->setErrorHandler(errors.handler);
    }
    // The parser receives a plain pointer, so the ErrorChannel has to outlive this chain.
    parser_.emplace(*receiver, *factory_).setErrorHandler(errors.handler.get());
}

EssenceChain::EssenceChain(const Slots& slots, const PackageReceivers& receivers, VEXAValidationMode::Enum mode,
                           ErrorHandler* errors) {
    if (!slots.wantsContentPackages())
        return;
    if (receivers.sdticpSystem)
        systemParser_.setSDTICPSystemHandler(*receivers.sdticpSystem);
    if (receivers.gwProxySystem)
        systemParser_.setGWProxySystemHandler(*receivers.gwProxySystem);
    if (errors)
        systemParser_.setErrorHandler(*errors);

    splitter_.emplace(slots.classifier, allowsMixedEssence(mode));
    splitter_->setStructureHandler(receivers.structure);
    // Without a system receiver the splitter gets null. Otherwise it points into this object,
    // which must therefore stay where it is.
    splitter_->setSystemHandler(receivers.sdticpSystem || receivers.gwProxySystem ? &systemParser_ : nullptr);
    splitter_->setEssenceHandler(slots.essence.get());
    splitter_->setErrorHandler(errors);
}

} // namespace vexa
