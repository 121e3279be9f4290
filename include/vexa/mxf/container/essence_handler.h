#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// Receives the essence elements of a generic container, when it is read and when it is written.
class VEXA_API MXFGCEssenceHandler {
public:
    virtual ~MXFGCEssenceHandler() = default;

    /// Announces an element; false refuses it. The handler may point `buffer` at `length` bytes of its own, and the
    /// element is then read straight into them.
    virtual bool wantsEssence(const KLVKey& key, std::uint64_t length, char*& buffer) = 0;

    /// @{
    /// Delivers an element of each kind. Unless it is the handler's own buffer, `data` is valid only in this call.
    /// A reader gives null data for an element above 16 MiB that the handler takes neither in a buffer nor in chunks.
    virtual void pictureElement(const KLVKey& key, const char* data, std::uint64_t size) = 0;
    virtual void soundElement(const KLVKey& key, const char* data, std::uint64_t size) = 0;
    virtual void dataElement(const KLVKey& key, const char* data, std::uint64_t size) = 0;
    virtual void compoundElement(const KLVKey& key, const char* data, std::uint64_t size) = 0;
    /// @}

    /// Announces the BER length form of the elements that follow; 0x80 leaves the choice to the writer.
    virtual void berLengthForm(std::uint8_t form) = 0;
};

/// The second face of an essence handler that takes elements in pieces. Each piece is announced here and then arrives
/// through the element operation of its kind.
class VEXA_API MXFGCChunkedEssenceHandler {
public:
    /// Stands for the length of an element while that is not known.
    static constexpr std::uint64_t UNKNOWN_KLV_LENGTH = ~std::uint64_t{0};

    virtual ~MXFGCChunkedEssenceHandler() = default;

    /// Announces the chunk at `chunkOffset` of a value of `length` bytes. A handler behind a reader may steer the read
    /// as in `KLVHandler::wantsValue`; by refusing the first chunk it asks for the element in one piece.
    virtual bool wantsEssenceChunk(const KLVKey& key, std::uint64_t length, std::uint64_t& chunkOffset,
                                   std::uint64_t& chunkLength, char*& buffer) = 0;
};

/// Gathers the four element operations in `element`, for handlers that treat all kinds of essence alike.
class VEXA_API MXFGCUniformEssenceHandler : public MXFGCEssenceHandler {
public:
    void pictureElement(const KLVKey& key, const char* data, std::uint64_t size) override { element(key, data, size); }
    void soundElement(const KLVKey& key, const char* data, std::uint64_t size) override { element(key, data, size); }
    void dataElement(const KLVKey& key, const char* data, std::uint64_t size) override { element(key, data, size); }
    void compoundElement(const KLVKey& key, const char* data, std::uint64_t size) override { element(key, data, size); }

protected:
    /// Handles an element of any kind.
    virtual void element(const KLVKey& key, const char* data, std::uint64_t size) = 0;
};

} // namespace vexa
