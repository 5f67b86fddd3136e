#pragma once

#include "content/text/Scalars.hpp"
#include "content/text/UnicodeText.hpp"

#include <unicode/uchar.h>

// The scalar classes the text checks ask about. Only the sources of this folder include it.
namespace kobble::nearby::NearbyText::detail {

inline bool isMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}
inline bool isNumber(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

} // namespace kobble::nearby::NearbyText::detail
