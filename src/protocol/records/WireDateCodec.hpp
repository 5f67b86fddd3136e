#pragma once

#include "core/codec/Json.hpp"
#include "protocol/records/WireDate.hpp"

// For the sources that define the records' codecs.
template <>
struct kobble::core::JsonCodec<kobble::protocol::records::WireDate> {
    static Json encode(const protocol::records::WireDate& date);
    static protocol::records::WireDate decode(const Json& j);
};
