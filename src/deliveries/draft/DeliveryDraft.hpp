#pragma once

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "deliveries/script/DeliveryScript.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::deliveries {

// The editable form of a special delivery: what the desk edits, what a saved template keeps.
// Unlike the script it remembers the catalog template it started from, the values of its blanks
// and the template text of each line (so lines refill when a blank changes), gives its beats
// stable ids, and has no pet: the look comes in only when it becomes a script.
struct DeliveryDraft {
    struct Beat {
        core::Uuid id;
        std::string move;
        std::optional<std::string> prop{};
        std::optional<std::string> sign{};
        std::string say; // empty: no line
        std::int64_t hold = 0;
        std::optional<std::string>
            source{}; // template text with "{slot}" blanks; none for the user's own line

        bool operator==(const Beat&) const = default;
        template <class Self = Beat>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("move", &Self::move),
                                core::field("prop", &Self::prop), core::field("sign", &Self::sign),
                                core::field("say", &Self::say), core::field("hold", &Self::hold),
                                core::field("source", &Self::source));
        }

        // A beat with a fresh random id, no prop, no line and no pause.
        static Beat fresh(std::string move);
    };

    std::optional<std::string> templateID{};
    std::string mood;
    std::int64_t level = 2;
    std::string enter;
    std::vector<Beat> beats;
    std::string exit;
    std::string good;
    std::map<std::string, std::string> slots; // blank id to the value typed

    bool operator==(const DeliveryDraft&) const = default;
    template <class Self = DeliveryDraft>
    static constexpr auto fields() {
        return core::fields(core::field("templateID", &Self::templateID), core::field("mood", &Self::mood),
                            core::field("level", &Self::level), core::field("enter", &Self::enter),
                            core::field("beats", &Self::beats), core::field("exit", &Self::exit),
                            core::field("good", &Self::good), core::field("slots", &Self::slots));
    }

    // What a draft started from a mood is good for.
    static constexpr std::string_view blankGoodFor = "4h";
    // The look `isUsable` checks with, so the answer does not depend on the user's pets.
    static DeliveryScript::Look samplePet();

    // A draft started from a catalog template: its parts, one beat per template beat, every blank
    // holding the slot's example, lines filled.
    static DeliveryDraft fromTemplate(const content::DeliveryCatalog::Template& from);
    // A blank draft in the mood (the catalog's first when it has no such mood): one beat of the
    // mood's move, level 2, good for 4 hours.
    static DeliveryDraft fromMood(std::string_view mood, const content::DeliveryCatalog& catalog);

    // Rewrites every line that follows template text with the current blanks, in one pass over
    // the text: a value holding another blank's placeholder stays as typed.
    void fill();
    // The template's slots, in its order, whose placeholder a line still uses and whose value is
    // blank; none without a template.
    std::vector<content::DeliveryCatalog::Slot>
    emptyBlanks(const content::DeliveryCatalog::Template* from) const;
    // The script of this draft performed by the pet: lines cleaned (left out when nothing is
    // left), a sign only on the prop "sign" ("!" without a word).
    DeliveryScript script(const DeliveryScript::Look& pet) const;
    // Whether the draft would pass the send rules.
    bool isUsable(const content::DeliveryCatalog& catalog) const;
    // Running seconds, with unknown parts counting 0.
    double seconds(const content::DeliveryCatalog& catalog) const;
    // Unicode scalars of all cleaned lines.
    std::int64_t wordCount() const;
};

} // namespace kobble::deliveries

KOBBLE_CODEC(kobble::deliveries::DeliveryDraft::Beat);
KOBBLE_CODEC(kobble::deliveries::DeliveryDraft);
