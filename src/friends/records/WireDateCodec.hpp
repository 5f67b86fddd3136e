#pragma once

#include "core/codec/Json.hpp"
#include "friends/records/WireDate.hpp"

// For the sources that define the records' codecs.
template <>
struct kobble::core::JsonCodec<kobble::friends::WireDate> {
    static Json encode(const friends::WireDate& date);
    static friends::WireDate decode(const Json& j);
};
