/*
 * Chooses between a GWProxy and an SDTI-CP parser by the key of a system element and forwards the
 * element to the chosen one. wantsSystem() makes the choice and must therefore come before the
 * call that delivers the content. Setting a system handler creates a new parser for it.
 */
#include "vexa/mxf/system/system_parser.h"

#include "vexa/mxf/system/gwproxy_parser.h"
#include "vexa/mxf/system/sdticp_parser.h"
#include "vexa/util/check.h"
#include "vexa/util/klv_key_pattern.h"

namespace vexa {
namespace {

constexpr KLVKeyPattern gwProxyPattern = "06.0e.2b.34.02.00.01.00.0d.01.03.01.14.02.00.00"_pattern;

} // namespace

bool VEXASystemParser::wantsSystem(const KLVKey& key) {
    // A key outside the pattern goes to the SDTI-CP parser, which reports it if it is unknown
    // there too. Without a parser for the chosen kind the element is declined.
    if (gwProxyPattern.matches(key))
        current_ = gwProxy_.get();
    else
        current_ = sdticp_.get();
    return current_ && current_->wantsSystem(key);
}

void VEXASystemParser::systemLocalSet(const KLVKey& key, const MXFSystemItems& items) {
    current().systemLocalSet(key, items);
}

void VEXASystemParser::systemFixedLengthPack(const KLVKey& key, const Bytes& value) {
    current().systemFixedLengthPack(key, value);
}

void VEXASystemParser::systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) {
    current().systemVariableLengthPack(key, items);
}

void VEXASystemParser::setErrorHandler(ErrorHandler& errorHandler) {
    // Kept for parsers that are created later.
    errorHandler_ = &errorHandler;
    if (sdticp_)
        sdticp_->setErrorHandler(errorHandler_);
    if (gwProxy_)
        gwProxy_->setErrorHandler(errorHandler_);
}

template <typename Parser, typename Handler>
void VEXASystemParser::replaceParser(std::shared_ptr<Parser>& parser, Handler& handler) {
    // The assignment below may destroy the old parser, so current_ must not go on pointing to it.
    if (current_ == parser.get())
        current_ = nullptr;
    parser = std::make_shared<Parser>(handler);
    parser->setErrorHandler(errorHandler_);
}

void VEXASystemParser::setSDTICPSystemHandler(MXFSDTICPSystemHandler& handler) {
    replaceParser(sdticp_, handler);
}

void VEXASystemParser::setGWProxySystemHandler(MXFGWProxySystemHandler& handler) {
    replaceParser(gwProxy_, handler);
}

MXFGCSystemHandler& VEXASystemParser::current() const {
    return util::present(current_, "current handler is present");
}

} // namespace vexa
