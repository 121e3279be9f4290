#include "mxf/container/collectors.h"

#include "mxf/value_collecting.h"
#include "vexa/util/check.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr std::string_view fitsBuffer = "valid GC Splitter essence buffer size";

} // namespace

void SystemElementCollector::clear() {
    if (!localItems_.empty()) {
        for (auto& item : localItems_)
            spares_.push_back(std::move(item.second));
        localItems_.clear();
    }
    if (!packItems_.empty()) {
        for (Bytes& item : packItems_)
            spares_.push_back(std::move(item));
        packItems_.clear();
    }
    fixedPack_.clear();
    receiver_ = nullptr;
}

void SystemElementCollector::startFixedPack(std::uint64_t length) {
    receiveInto(fixedPack_, length);
}

void SystemElementCollector::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    receiveInto(localItems_.emplace_back(tag, takeSpare()).second, length);
}

void SystemElementCollector::startPackItem(std::uint64_t length) {
    receiveInto(packItems_.emplace_back(takeSpare()), length);
}

void SystemElementCollector::append(const char* data, std::uint64_t size) {
    collectValue(util::present(receiver_, "expected GC Splitter value"), data, size);
}

Bytes SystemElementCollector::takeSpare() {
    if (spares_.empty())
        return {};
    Bytes spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
}

void SystemElementCollector::receiveInto(Bytes& value, std::uint64_t length) {
    receiver_ = &value;
    startCollectingValue(value, length);
}

char* EssenceElementCollector::destination(std::uint64_t length) {
    if (supplied_) {
        util::check(length == suppliedLength_, "valid GC Splitter length");
        return supplied_;
    }
    own_.reserve(length);
    return util::asChars(own_.data());
}

void EssenceElementCollector::append(const char* data, std::uint64_t size) {
    if (supplied_) {
        util::check(size <= suppliedLength_ - received_, fitsBuffer);
        if (data != supplied_ + received_)
            std::copy_n(data, size, supplied_ + received_);
        received_ += size;
    } else if (data == util::asChars(own_.data()) + own_.size()) {
        util::check(size <= own_.capacity() - own_.size(), fitsBuffer);
        own_.resize(own_.size() + size);
    } else {
        const ByteSpan bytes = util::asBytes(data, size);
        own_.append(bytes.data(), bytes.data() + bytes.size());
    }
}

} // namespace vexa
