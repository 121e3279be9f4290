/*
 * Hands out zeroed blocks from the caller's malloc and charges each to one of two pools. allocate
 * puts a header in front of the bytes it returns, and release steps back to it to learn which pool
 * to credit and by how much. setBudget restarts both counts at zero, so it belongs before the
 * first allocation: a block charged earlier would be subtracted from a count that no longer
 * includes it.
 */
#include "mp4/box/core/memory.h"

#include "mp4/box/core/arithmetic.h"

namespace vexa::box {
namespace {

/// What the caches may share when there is no budget.
constexpr std::uint64_t defaultRuntimeLimit = 0x20000;

constexpr std::array<std::uint8_t, 3> magic{'Q', 'Z', '9'};

struct BlockHeader {
    std::array<std::uint8_t, 3> magic;
    Pool pool;
    std::array<std::uint8_t, 4> bigEndianTotal;

    // Most significant byte first: 00 00 01 08 gives 0x108, or 264.
    std::uint32_t total() const {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : bigEndianTotal) {
            value = value << 8 | byte;
        }
        return value;
    }
};
static_assert(sizeof(BlockHeader) == Memory::headerSize);

BlockHeader headerFor(Pool pool, std::uint64_t total) {
    const auto byte = [total](int shift) { return static_cast<std::uint8_t>(total >> shift); };
    return {magic, pool, {byte(24), byte(16), byte(8), byte(0)}};
}

} // namespace

void Memory::setBudget(std::uint64_t total, std::uint32_t runtimePercentage, std::uint64_t minimumForRecords) {
    std::uint64_t runtime = defaultRuntimeLimit;
    if (total != 0) {
        require(runtimePercentage <= 100, invalidArgument);
        runtime = rescale(total, 100, runtimePercentage);
        require(total - runtime >= minimumForRecords, invalidArgument);
    }
    limited_ = total != 0;
    records_ = {limited_ ? total - runtime : 0};
    runtime_ = {runtime};
}

qz9_com_pool_info Memory::figures(Pool pool) const {
    const auto [limit, used] = pool == Pool::records ? records_ : runtime_;
    require(used <= limit, inconsistent);
    return {limit, used, limit - used};
}

void* Memory::allocate(Pool pool, std::uint64_t size) {
    // Keeps the total within the four bytes that the header has for it.
    require(size <= UINT32_MAX - headerSize, outOfMemory);
    const std::uint64_t total = size + headerSize;
    Account& charged = account(pool);
    // The first test keeps the subtraction from wrapping. With a limit of 100 and 60 used, a size
    // of 32 makes a total of 40 and just fits; 33 is refused.
    require(!limited_ || (total <= charged.limit && charged.used <= charged.limit - total), outOfMemory);
    void* block = callbacks_.malloc(callbacks_.user, total);
    require(block != nullptr, outOfMemory);
    callbacks_.memset(callbacks_.user, block, 0, total);
    // Charged only once malloc has succeeded, so a refused request leaves the count as it was.
    charged.used += limited_ ? total : 0;
    return new (block) BlockHeader(headerFor(pool, total)) + 1;
}

void Memory::release(void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    if (callbacks_.memcmp(callbacks_.user, header->magic.data(), magic.data(), magic.size()) != 0 ||
        (header->pool != Pool::records && header->pool != Pool::runtime) || header->total() < headerSize) {
        return;
    }
    // Without limits nothing was charged, so nothing is given back.
    account(header->pool).used -= limited_ ? header->total() : 0;
    callbacks_.memset(callbacks_.user, header, 0, headerSize);
    callbacks_.free(callbacks_.user, header);
}

} // namespace vexa::box
