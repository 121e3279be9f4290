#pragma once

#include "mp4/box/core/failure.h"
#include "mp4/box/interface/common.h"

#include <memory>
#include <vector>

namespace vexa::box {

/// What a block is charged to.
enum class Pool : std::uint8_t {
    records = 1, ///< The play context, the box records and the handles.
    runtime = 2  ///< The caches of the tracks in use.
};

/// The common context: the caller's callbacks and the two pools that all other memory is charged to.
class Memory {
public:
    /// Each block is preceded by "QZ9", its pool and its total size, and is charged with them.
    static constexpr std::uint32_t headerSize = 8;

    explicit Memory(const qz9_init& callbacks) : callbacks_(callbacks) {}

    const qz9_init& callbacks() const { return callbacks_; }

    /// Divides `total` between the pools and restarts the counting; a total of 0 lifts the limits.
    void setBudget(std::uint64_t total, std::uint32_t runtimePercentage, std::uint64_t minimumForRecords);

    /// The figures of a pool; `inconsistent` when it is overdrawn.
    qz9_com_pool_info figures(Pool pool) const;

    /// A zero-filled block; `outOfMemory` when the pool or the callback refuses.
    void* allocate(Pool pool, std::uint64_t size);

    /// Frees a block, unless it is null or its header is damaged.
    void release(void* block) noexcept;

private:
    struct Account {
        std::uint64_t limit = 0;
        std::uint64_t used = 0;
    };

    Account& account(Pool pool) { return pool == Pool::records ? records_ : runtime_; }

    qz9_init callbacks_;
    bool limited_ = false;
    Account records_;
    Account runtime_;
};

/// A standard allocator over one pool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;

    PoolAllocator(Memory& source, Pool charged) : memory(&source), pool(charged) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : memory(other.memory), pool(other.pool) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= Memory::headerSize);
        return static_cast<T*>(memory->allocate(pool, count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { memory->release(block); }
    bool operator==(const PoolAllocator&) const = default;

    Memory* memory;
    Pool pool;
};

/// A vector that is charged to a pool. It cannot be copied, so views of its elements survive a move of its owner.
template <class T>
class List : public std::vector<T, PoolAllocator<T>> {
public:
    explicit List(Memory& memory, Pool pool = Pool::records)
        : std::vector<T, PoolAllocator<T>>(PoolAllocator<T>(memory, pool)) {}
    List(List&&) noexcept = default;
    List& operator=(List&&) noexcept = default;
};

/// Destroys an object that `make` created.
struct Dispose {
    template <class T>
    void operator()(T* object) const noexcept {
        std::destroy_at(object);
        memory->release(object);
    }

    Memory* memory = nullptr;
};

/// The owner of an object in a pool.
template <class T>
using Owned = std::unique_ptr<T, Dispose>;

/// Creates an object in a pool, in a block of `Cost` bytes.
template <class T, std::size_t Cost = sizeof(T), class... Arguments>
Owned<T> make(Memory& memory, Pool pool, Arguments&&... arguments) {
    static_assert(sizeof(T) <= Cost && alignof(T) <= Memory::headerSize);
    void* block = memory.allocate(pool, Cost);
    try {
        return Owned<T>(new (block) T(std::forward<Arguments>(arguments)...), Dispose{&memory});
    } catch (...) {
        memory.release(block);
        throw;
    }
}

} // namespace vexa::box
