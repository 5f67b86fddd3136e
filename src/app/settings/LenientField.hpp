#pragma once

#include "core/codec/Record.hpp"

#include <string_view>

namespace kobble::app {

// A field of a record read key by key (app/settings/KeyReader.hpp) whose stored value may be
// damaged or unknown in normal use, such as a choice a newer version added: it quietly keeps the
// record's default. Any other field that cannot be read keeps its default too, with a log line.
// For the codec it is an ordinary field.
template <class R, class M>
struct LenientField : core::Field<R, M> {};

template <class R, class M>
constexpr LenientField<R, M> lenient(std::string_view key, M R::*member) {
    return {core::field(key, member)};
}

template <class F>
inline constexpr bool isLenient = false;
template <class R, class M>
inline constexpr bool isLenient<LenientField<R, M>> = true;

} // namespace kobble::app
