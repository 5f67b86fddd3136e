#pragma once

#include "content/catalogs/helpers/DeliveryCatalog.hpp"

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::deliveries {

// Everything a user types that travels inside a special delivery: the spoken lines and the name
// of the pet that performs. Sender and receiver run the same checks, so a line the sender may send
// is a line the receiver plays. Nothing here throws; an unusable text maps to a problem or none.
struct DeliveryText {
    DeliveryText() = delete;

    // In the order the checks report them.
    enum class Problem {
        empty,
        tooLong,
        notClean,
        noLetters,
        tooManyEmoji,
        repeated,
        tooManyDigits,
        contact,
        blocked
    };
    static constexpr std::array<Problem, 9> allProblems{
        Problem::empty,         Problem::tooLong,      Problem::notClean,
        Problem::noLetters,     Problem::tooManyEmoji, Problem::repeated,
        Problem::tooManyDigits, Problem::contact,      Problem::blocked};
    static std::string_view name(Problem problem);
    static std::optional<Problem> problemNamed(std::string_view name);

    // A typed text longer than this, in UTF-8, is refused before it is looked at.
    static constexpr std::size_t maxTypedBytes = 512;
    // A pet name that travels: its scalars and its decimal digits.
    static constexpr std::int64_t maxPetName = 24;
    static constexpr std::int64_t maxPetNameDigits = 2;

    // The folded form of one text that the contact, blocked and digit tests read.
    struct Folded {
        std::int64_t digits = 0;        // decimal digits of `lowered`
        std::vector<std::string> words; // the runs of a to z after look-alikes and leetspeak
        std::string letters;            // the words run together
        std::string lowered;            // compatibility-composed, then lower case

        Folded(std::string_view text, const std::map<std::string, std::string>& confusables);
        bool looksLikeContact() const;
        bool contains(const content::DeliveryCatalog::Blocked& blocked) const;
    };

    // One spelling of the same words: whitespace runs become one space, invisible and private
    // characters go, stacked marks are cut to two. None when nothing usable is left, the text is
    // over 512 bytes, or cleaning does not settle within four passes.
    static std::optional<std::string> clean(std::string_view text);
    // The first problem of a line that is already clean, or none.
    static std::optional<Problem> problem(std::string_view line, const content::DeliveryCatalog& catalog);
    // A typed line cleaned and checked: the clean line, or its problem.
    static std::expected<std::string, Problem> check(std::string_view typed,
                                                     const content::DeliveryCatalog& catalog);
    // A received line: refused as notClean when cleaning would change it, never cleaned.
    static std::optional<Problem> validateWire(std::string_view line,
                                               const content::DeliveryCatalog& catalog);
    // The cleaned name when it may travel, else none.
    static std::optional<std::string> petName(std::string_view name, const content::DeliveryCatalog& catalog);

    // Ids of moods, entrances, exits, moves and props: "^[a-z][a-zA-Z0-9]{1,24}$".
    static bool isPartID(std::string_view id);
    // Good-for ids: one to three digits and "h".
    static bool isGoodFor(std::string_view id);
    // Kinds, coats and outfit items: 1 to 40 of a to z, 0 to 9, ".", "-" and "_".
    static bool isCatalogID(std::string_view id);
};

} // namespace kobble::deliveries
