#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::helpers {

// A rule's memory of the keys it already fired on, so a day, an event or an entry fires once.
// The newest 400 are kept: a key that fell out counts as new again.
struct FiredSet {
    static constexpr std::size_t capacity = 400;

    std::set<std::string, std::less<>> keys;
    std::deque<std::string> order; // the same keys, oldest first

    // True the first time a key is given (it is then remembered), false while it is remembered.
    bool once(const std::string& key);

    // The keys as text for a later run, which takes them up with `recall`; an unreadable text
    // changes nothing.
    std::optional<std::string> kept() const;
    void recall(std::string_view kept);

    bool operator==(const FiredSet&) const = default;
};

} // namespace kobble::helpers
