#pragma once

#include "vexa/mxf/container/splitter.h"

#include <typeinfo>

namespace vexa {

/// Lets the kit's splitters whose key tests answer by the key alone say so. Such a splitter delivers each essence
/// element by the kind that its start found; any other asks its tests again, since an application's may count the
/// calls or answer otherwise.
class GCSplitterOwnKeyTests {
public:
    /// The tests of `splitter` are the kit's own while its type is exactly `type`, not a class derived from it.
    static void declare(MXFGCSplitter& splitter, const std::type_info& type);
};

} // namespace vexa
