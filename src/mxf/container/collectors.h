#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/util/byte_buffer.h"

#include <cstdint>

namespace vexa {

/// Gathers the bytes of one system element. Its vectors keep their memory from element to element.
class SystemElementCollector {
public:
    /// Forgets the previous element.
    void clear();

    /// @{
    /// Starts the value that `append` adds to. `length` comes from the file and is only a hint.
    void startFixedPack(std::uint64_t length);
    void startLocalItem(std::uint32_t tag, std::uint64_t length);
    void startPackItem(std::uint64_t length);
    /// @}

    /// Adds to the value started last; throws `util::assertion_failure` when there is none.
    void append(const char* data, std::uint64_t size);

    const Bytes& fixedPack() const { return fixedPack_; }
    const MXFSystemItems& localItems() const { return localItems_; }
    const std::vector<Bytes>& packItems() const { return packItems_; }

private:
    Bytes takeSpare();
    void receiveInto(Bytes& value, std::uint64_t length);

    Bytes fixedPack_;
    MXFSystemItems localItems_;
    std::vector<Bytes> packItems_;
    std::vector<Bytes> spares_;
    Bytes* receiver_ = nullptr;
};

/// Gathers the bytes of one essence element, in the handler's buffer or in one of its own that is used again.
class EssenceElementCollector {
public:
    /// Starts an element of `length` bytes; `supplied` is null when the handler has no buffer for it.
    void start(char* supplied, std::uint64_t length) {
        supplied_ = supplied;
        suppliedLength_ = length;
        received_ = 0;
        own_.clear();
    }

    bool hasSuppliedBuffer() const { return supplied_ != nullptr; }

    /// Where a value of `length` bytes can be read so that `append` need not copy it.
    char* destination(std::uint64_t length);

    /// Adds bytes, which may lie in place already. Throws `util::assertion_failure` when they overrun the buffer.
    void append(const char* data, std::uint64_t size);

    const char* data() const { return supplied_ ? supplied_ : util::asChars(own_.data()); }
    std::uint64_t size() const { return supplied_ ? received_ : own_.size(); }

private:
    char* supplied_ = nullptr;
    std::uint64_t suppliedLength_ = 0;
    std::uint64_t received_ = 0;
    util::byte_buffer own_;
};

} // namespace vexa
