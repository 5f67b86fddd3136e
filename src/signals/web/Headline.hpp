#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>

namespace kobble::signals {

// One entry of a news feed. Its producer keeps the invariants: a title of at most 140 characters
// and never empty, an https link, a source of at most 40 characters.
struct Headline {
    std::string id; // the entry's guid or id, else its link
    std::string title;
    std::string link;
    std::string source; // the feed's title, or a fallback name
    std::optional<core::Date> published;

    bool operator==(const Headline&) const = default;

    template <class Self = Headline>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("title", &Self::title),
                            core::field("link", &Self::link), core::field("source", &Self::source),
                            core::field("published", &Self::published));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::Headline);
