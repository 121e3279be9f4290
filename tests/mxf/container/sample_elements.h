/*
 * Gives the container tests a shared line list type, keys for a system pack, a package set and a
 * sound element, and the sample builders for elements and fill.
 */
#pragma once

#include "mxf/sample_file.h"
#include "vexa/klv/fill_item.h"

#include <string>
#include <vector>

namespace vexa::test::gc {

using Lines = std::vector<std::string>;

inline constexpr KLVKey systemPackKey = "06.0e.2b.34.02.05.01.01.0d.01.03.01.04.01.01.00"_ul;
inline constexpr KLVKey packageSetKey = "06.0e.2b.34.02.43.01.01.0d.01.03.01.04.01.02.01"_ul;
inline constexpr KLVKey soundKey = "06.0e.2b.34.01.02.01.01.0d.01.03.01.16.01.01.00"_ul;

using sample::element;
using sample::fill;
using sample::pictureKey;

} // namespace vexa::test::gc
