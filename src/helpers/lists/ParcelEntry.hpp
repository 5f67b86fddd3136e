#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "helpers/lists/ParcelAllowance.hpp"
#include "signals/web/TrackedParcel.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {
class Calendar;
}

namespace kobble::helpers {

// One parcel the user follows. The list is kept as JSON text in the parcel helper's "parcels"
// option.
struct ParcelEntry {
    static constexpr std::size_t limit = 10;  // parcels followed at once
    static constexpr int followDays = 60;     // days after `added` that a parcel is looked up
    static constexpr int whoLimit = 40;       // characters kept of `who`

    // Why a typed number is not followed.
    enum class [[nodiscard]] Problem { notANumber, alreadyFollowed, listFull, monthFull };
    struct Added;

    core::Uuid id;
    std::string number; // cleaned: upper case, no spaces, dots or underscores
    std::optional<std::string> carrier;
    std::optional<std::string> who;
    std::string added; // the day key of the day it was added

    // The list in the text; empty when the text is not a list of entries.
    static std::vector<ParcelEntry> decode(std::string_view text);
    // "[]" when the list cannot be written.
    static std::string encode(const std::vector<ParcelEntry>& entries);
    // What the parcel source looks up: of the first `limit` entries, each number once, those
    // added at most `followDays` before `today` (a day key; the current day when it does not read).
    static std::vector<signals::TrackedParcel> tracked(std::string_view text, std::string_view today,
                                                       const core::Calendar& calendar);

    // The tracking number in a typed text: upper case, without blanks, dots and underscores,
    // 8 to 36 ASCII letters, digits and hyphens with at least one digit; none otherwise.
    static std::optional<std::string> normalize(std::string_view typed);
    // Trimmed and cut to `whoLimit` characters; none when nothing is left.
    static std::optional<std::string> cleanWho(const std::optional<std::string>& who);
    // Follows a typed number as `id`, at the end of `entries`, counting it against `allowance`
    // in the month of `today` (a day key). A carrier the table lacks is dropped.
    [[nodiscard]] static std::expected<Added, Problem> adding(std::string_view typed,
                                                            const std::optional<std::string>& carrier,
                                                            const std::optional<std::string>& who,
                                                            std::string_view today,
                                                            const std::vector<ParcelEntry>& entries,
                                                            const ParcelAllowance& allowance, core::Uuid id);

    bool operator==(const ParcelEntry&) const = default;
    template <class Self = ParcelEntry>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("number", &Self::number),
                            core::field("carrier", &Self::carrier), core::field("who", &Self::who),
                            core::field("added", &Self::added));
    }
};

// A number followed: the new list and the allowance that counts it.
struct ParcelEntry::Added {
    std::vector<ParcelEntry> entries;
    ParcelAllowance allowance;
    bool operator==(const Added&) const = default;
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::ParcelEntry);
