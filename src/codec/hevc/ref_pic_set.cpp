/*
 * Decodes a short-term reference picture set into a list of order count differences. A set is
 * either coded explicitly, as distances from picture to picture, or predicted by shifting an
 * earlier set and keeping some of its pictures. Both ways give the same order, the preceding
 * pictures first and the nearest first on each side, so that a result can in turn serve as the
 * reference for a later set.
 */
#include "codec/hevc/ref_pic_set.h"

#include "codec/hevc/syntax.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vexa::hevc {
namespace {

/// Reads delta_poc_sX_minus1 or abs_delta_rps_minus1 and gives the distance.
std::int32_t readDistance(NALReader& reader) {
    constexpr std::uint64_t maxDistanceMinus1 = 32767;
    // A coded 0 means a distance of 1, and the limit allows up to 32768.
    return static_cast<std::int32_t>(readAtMost(reader, maxDistanceMinus1)) + 1;
}

void appendPictures(NALReader& reader, unsigned count, std::int32_t direction, ShortTermRefPicSet& set) {
    std::int32_t deltaPoc = 0;
    readEntries(reader, count, [&] {
        // Distances count from the previous picture in the list, not from the current one: coded
        // values 0 and 1 in the negative direction give -1 and then -3.
        deltaPoc += direction * readDistance(reader);
        set.push_back({deltaPoc, reader.read_flag()}); // used_by_curr_pic_sX_flag
    });
}

ShortTermRefPicSet parseExplicitSet(NALReader& reader) {
    constexpr std::uint64_t maxPictures = 16;
    const unsigned num_negative_pics = readAtMost(reader, maxPictures);
    const unsigned num_positive_pics = readAtMost(reader, maxPictures);
    ShortTermRefPicSet set;
    set.reserve(num_negative_pics + num_positive_pics);
    appendPictures(reader, num_negative_pics, -1, set);
    appendPictures(reader, num_positive_pics, +1, set);
    return set;
}

bool inSyntaxOrder(const ShortTermRefPic& left, const ShortTermRefPic& right) {
    // The first member of the pair puts negative differences ahead of positive ones, and the
    // second sorts by distance, as in -1, -3, 2, 5.
    return std::pair(left.deltaPoc > 0, std::abs(left.deltaPoc)) <
           std::pair(right.deltaPoc > 0, std::abs(right.deltaPoc));
}

/// The candidates are the pictures of `reference` and the picture that it belongs to, all moved by deltaRps. Sorting
/// those that are kept gives the order of equations 7-61 and 7-62.
ShortTermRefPicSet parsePredictedSet(NALReader& reader, const ShortTermRefPicSet& reference) {
    const bool delta_rps_sign = reader.read_flag();
    const std::int32_t deltaRps = (delta_rps_sign ? -1 : 1) * readDistance(reader);
    ShortTermRefPicSet set;
    // The extra last round stands for the reference set's own picture, at difference 0. With
    // deltaRps -1 and a reference of {-2, 1}, the candidates are -3, 0 and -1. If all are flagged
    // for use, 0 is dropped as the current picture and sorting gives -1, -3.
    for (std::size_t j = 0; j <= reference.size(); ++j) {
        const std::int32_t deltaPoc = deltaRps + (j < reference.size() ? reference[j].deltaPoc : 0);
        const bool used_by_curr_pic_flag = reader.read_flag();
        // The second flag is coded only if the first is 0. Both are read before the difference is
        // tested, because a dropped candidate still has its bits in the stream.
        const bool use_delta_flag = used_by_curr_pic_flag || reader.read_flag();
        if (use_delta_flag && deltaPoc != 0)
            set.push_back({deltaPoc, used_by_curr_pic_flag});
    }
    std::sort(set.begin(), set.end(), inSyntaxOrder);
    return set;
}

} // namespace

ShortTermRefPicSet parseShortTermRefPicSet(NALReader& reader, const std::vector<ShortTermRefPicSet>& earlier,
                                           RefPicSetPlace place) {
    // The first set has nothing to be predicted from, so the flag is not coded for it. This also
    // ensures that earlier is not empty below, where 1 is subtracted from its size.
    const bool inter_ref_pic_set_prediction_flag = !earlier.empty() && reader.read_flag();
    if (!inter_ref_pic_set_prediction_flag)
        return parseExplicitSet(reader);
    const std::size_t last = earlier.size() - 1;
    // Inside a sequence parameter set the reference is the set just before. A slice header may go
    // further back: with five earlier sets, a coded 1 selects index 3. The bound keeps the index
    // from going below 0.
    const unsigned delta_idx_minus1 = place == RefPicSetPlace::sliceSegmentHeader ? readAtMost(reader, last) : 0;
    return parsePredictedSet(reader, earlier[last - delta_idx_minus1]);
}

} // namespace vexa::hevc
