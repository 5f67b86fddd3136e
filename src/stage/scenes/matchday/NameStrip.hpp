#pragma once

#include <optional>
#include <string>

namespace kobble::stage {

struct SportsMoment;

// The caption television puts under a scorer or a booked player.
struct NameStrip {
    std::string title;
    std::optional<std::string> name;
    std::optional<std::string> detail;
    std::string colour; // "#RRGGBB"

    bool operator==(const NameStrip&) const = default;

    // A goal's or a card's strip; the other kinds have none.
    static std::optional<NameStrip> of(const SportsMoment& moment);
    // Title, name and detail, those present, as a screen reader hears them.
    std::string spoken() const;
};

} // namespace kobble::stage
