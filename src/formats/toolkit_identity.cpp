#include "vexa/formats/toolkit_identity.h"

namespace vexa {

std::wstring getVEXAPlatform() {
    return L"Ulvo MXF Development Kit (Win32)";
}

MXFProductVersion getVEXAToolkitVersion() {
    return {4, 27, 0, 182, 5};
}

} // namespace vexa
