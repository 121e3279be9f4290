/*
 * Checks the in-memory byte streams and the growing buffer at their edges: seeking, appending, and
 * what remains after a refused call. Each test works on its own small byte arrays and compares
 * positions or contents, so nothing is shared between them.
 */
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/util/byte_buffer.h"
#include "vexa/util/byte_vector_device.h"
#include "vexa/util/vector_stream.h"

#include <boost/iostreams/stream.hpp>

namespace vexa {
namespace {

TEST(VectorStream, SeeksOnlyWithinItsBytes) {
    const Bytes bytes(10);
    util::vector_istream stream(bytes);
    EXPECT_EQ(stream.seekg(-7, std::ios::end).tellg(), 3);
    // From position 3 of 10, these offsets lead to 11, to -1 and past the largest offset. Each
    // must leave the position alone; clear() comes first because tellg() answers -1 on a failed
    // stream.
    for (const auto offset : {std::streamoff{8}, std::streamoff{-4}, std::numeric_limits<std::streamoff>::max()}) {
        EXPECT_TRUE(stream.seekg(offset, std::ios::cur).fail());
        stream.clear();
        EXPECT_EQ(stream.tellg(), 3);
    }
    // The end itself is a valid position, though nothing can be read there.
    EXPECT_TRUE(stream.seekg(10).good());
    EXPECT_EQ(stream.get(), EOF);

    const Bytes none;
    EXPECT_EQ(util::vector_istream(none).tellg(), -1);
}

TEST(ByteVectorDevice, Appends) {
    Bytes bytes{'a'};
    boost::iostreams::stream<util::byte_vector_device>(util::byte_vector_device(bytes)) << "bc";
    EXPECT_EQ(bytes, test::bytesOf("abc"));
}

TEST(ByteBuffer, KeepsItsContentWhileGrowingAndAfterARefusal) {
    const Bytes bytes = test::hex("01 02 03");
    util::byte_buffer buffer;
    buffer.assign(bytes.data(), bytes.data() + 3);
    buffer.append(bytes.data(), bytes.data() + 2);
    EXPECT_CHECK_FAILS(buffer.append(bytes.data() + 1, bytes.data()), "valid range to append");
    EXPECT_CHECK_FAILS(buffer.resize(~std::uint64_t{0}), "successful allocation");
    buffer.reserve(1000);
    EXPECT_EQ(Bytes(buffer.data(), buffer.data() + buffer.size()), test::hex("01 02 03 01 02"));
    buffer.clear();
    EXPECT_EQ(buffer.capacity(), 1000U);
}

} // namespace
} // namespace vexa
