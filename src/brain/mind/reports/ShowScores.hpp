#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"

#include <map>
#include <utility>

namespace kobble::brain {

// A show's scores by pet. Written as a flat array that alternates a pet's id and its score
// (["<id>", 3, "<id>", 5]); older files wrote an object keyed by the id's text, which still reads.
struct ShowScores : std::map<core::Uuid, int> {
    using std::map<core::Uuid, int>::map;
    ShowScores(std::map<core::Uuid, int> scores) : std::map<core::Uuid, int>(std::move(scores)) {}
};

} // namespace kobble::brain

namespace kobble::core {

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<brain::ShowScores> {
    static Json encode(const brain::ShowScores& scores);
    static brain::ShowScores decode(const Json& j);
};

} // namespace kobble::core
