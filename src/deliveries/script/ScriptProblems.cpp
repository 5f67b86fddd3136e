/*
 * Judges a script against the catalog and the fixed bounds, collecting every rejection instead of
 * stopping at the first. Send mode looks parts up in the catalog, while receive mode asks only for
 * well-formed ids. Time and words add up over the beats and are judged after the loop. The order
 * of the checks matters to `decode`, which passes on only the first finding.
 */
#include "core/text/Graphemes.hpp"
#include "deliveries/script/DeliveryValidator.hpp"

#include <algorithm>

namespace kobble::deliveries {
namespace {

using Catalog = content::DeliveryCatalog;
using Mode = DeliveryValidator::Mode;

// A part that is missing from the catalog, or (in receive mode) has no part id's form.
template <class Lookup>
bool unknownPart(std::string_view id, Mode mode, Lookup&& lookup) {
    // The form is tested in both modes, the lookup only when sending. A one-letter id fails
    // everywhere; a well-formed id the catalog lacks fails only in send mode.
    return !DeliveryText::isPartID(id) || (mode == Mode::send && lookup(id) == nullptr);
}

DeliveryRejection unknownNamed(std::string_view part, std::string_view id, std::int64_t characters) {
    return DeliveryRejection::unknown(std::string(part) + " " + core::firstGraphemes(id, characters));
}

// A well-formed part id has at most 25 characters and a good-for id at most 4, so these cuts
// shorten only ids of the wrong form.
constexpr std::int64_t shownIDCharacters = 30;
constexpr std::int64_t shownGoodForCharacters = 10;
// The time of an entrance or exit nobody knows.
constexpr double unknownTimedSeconds = 2.0;

bool receivedSign(std::string_view sign) {
    return sign.size() <= DeliveryValidator::longestReceivedSign &&
           std::ranges::all_of(sign, [](char c) { return (c >= 'a' && c <= 'z') || c == '!' || c == '?'; });
}

// The caller must have checked that `beat.sign` is set, because it is dereferenced here.
bool signFits(const DeliveryScript::Beat& beat, const Catalog& catalog, Mode mode) {
    // An empty optional never equals the literal, so a sign without any prop fails too.
    if (beat.prop != "sign") return false;
    if (mode == Mode::send) return std::ranges::find(catalog.signs, *beat.sign) != catalog.signs.end();
    return receivedSign(*beat.sign);
}

// The same running time in both modes: unknown parts fall back to the mood's, then to fixed ones.
struct RunningTime {
    const Catalog& catalog;
    // Null when the catalog does not know the script's mood.
    const Catalog::Mood* mood;

    // Tries the named part, then the mood's default, then the fixed 2 seconds. Passing the lookup
    // as a member pointer lets entrances and exits share this chain.
    double timed(const Catalog::Timed* named, const std::string& moodDefault,
                 const Catalog::Timed* (Catalog::*lookup)(std::string_view) const) const {
        if (named == nullptr) named = (catalog.*lookup)(moodDefault);
        return named != nullptr ? named->duration : unknownTimedSeconds;
    }
    double enter(std::string_view id) const {
        return timed(catalog.entrance(id), mood != nullptr ? mood->enter : "", &Catalog::entrance);
    }
    double exit(std::string_view id) const {
        return timed(catalog.exit(id), mood != nullptr ? mood->exit : "", &Catalog::exit);
    }
    double beat(const DeliveryScript::Beat& b) const {
        const Catalog::Move* move = catalog.move(b.move);
        if (move == nullptr) move = catalog.move(mood != nullptr ? std::string_view(mood->move) : "stand");
        const double moveSeconds = move != nullptr ? move->duration : 0;
        // An out-of-range hold has its own rejection, so for the time it is pulled into 0 to 2: a
        // hold of 9 counts as 2.
        const double held =
            static_cast<double>(std::clamp<std::int64_t>(b.hold, 0, DeliveryValidator::longestHold));
        // Move and speech overlap, so only the longer counts. A 3 s move with 4.5 s of speech and
        // a hold of 1 takes 5.5 s.
        return held + std::max(moveSeconds, catalog.speechSeconds(b.say));
    }
};

void lookProblems(const DeliveryScript::Look& pet, const Catalog& catalog,
                  std::vector<DeliveryRejection>& found) {
    const std::optional<std::string> name = DeliveryText::petName(pet.name, catalog);
    // `petName` returns the cleaned name. One that cleaning would change is refused here, not
    // quietly corrected.
    if (!name || *name != pet.name)
        found.push_back(DeliveryRejection::plain(DeliveryRejection::Case::petName));
    // Kind, coat and outfit are checked for form and count only, in either mode, and any failure
    // gives the same single "bad pet".
    const bool fits =
        DeliveryText::isCatalogID(pet.kind) && DeliveryText::isCatalogID(pet.coat) &&
        pet.outfit.size() <= DeliveryValidator::mostOutfit &&
        std::ranges::all_of(pet.outfit, [](const std::string& id) { return DeliveryText::isCatalogID(id); });
    if (!fits) found.push_back(DeliveryRejection::badValue("pet"));
}

} // namespace

std::vector<DeliveryRejection> DeliveryValidator::problems(const DeliveryScript& script,
                                                           const Catalog& catalog, Mode mode) {
    std::vector<DeliveryRejection> found;
    if (script.level < lowestLevel || script.level > highestLevel)
        found.push_back(DeliveryRejection::badValue("level"));
    // Binds the catalog to a member lookup, so `unknownPart` can call it with just an id; `auto`
    // allows for the different result types.
    const auto lookup = [&](auto member) {
        return [&catalog, member](std::string_view id) { return (catalog.*member)(id); };
    };
    if (unknownPart(script.mood, mode, lookup(&Catalog::mood)))
        found.push_back(unknownNamed("mood", script.mood, shownIDCharacters));
    if (unknownPart(script.enter, mode, lookup(&Catalog::entrance)))
        found.push_back(unknownNamed("entrance", script.enter, shownIDCharacters));
    if (unknownPart(script.exit, mode, lookup(&Catalog::exit)))
        found.push_back(unknownNamed("exit", script.exit, shownIDCharacters));
    // Good-for ids start with a digit, which `isPartID` refuses, so "24h" needs this check of its
    // own.
    if (!DeliveryText::isGoodFor(script.good) ||
        (mode == Mode::send && catalog.goodForPeriod(script.good) == nullptr))
        found.push_back(unknownNamed("good for", script.good, shownGoodForCharacters));
    lookProblems(script.pet, catalog, found);

    const auto beatCount = static_cast<std::int64_t>(script.beats.size());
    // A wrong count does not end the check: the loop below still visits every beat.
    if (beatCount == 0 || beatCount > catalog.limits.maxBeats)
        found.push_back(DeliveryRejection::beats(beatCount));

    const RunningTime time{catalog, catalog.mood(script.mood)};
    double seconds = time.enter(script.enter) + time.exit(script.exit);
    std::int64_t characters = 0;
    for (std::int64_t index = 0; index < beatCount; ++index) {
        const DeliveryScript::Beat& beat = script.beats[static_cast<std::size_t>(index)];
        if (unknownPart(beat.move, mode, lookup(&Catalog::move)))
            found.push_back(unknownNamed("move", beat.move, shownIDCharacters));
        if (beat.prop && unknownPart(*beat.prop, mode, lookup(&Catalog::prop)))
            found.push_back(unknownNamed("prop", *beat.prop, shownIDCharacters));
        if (beat.hold < 0 || beat.hold > longestHold) found.push_back(DeliveryRejection::badValue("hold"));
        if (beat.sign && !signFits(beat, catalog, mode)) found.push_back(DeliveryRejection::badValue("sign"));
        if (beat.say) {
            // The same three steps as `DeliveryText::validateWire`, with the beat's index added to
            // each finding.
            const std::optional<std::string> cleaned = DeliveryText::clean(*beat.say);
            if (!cleaned)
                found.push_back(DeliveryRejection::text(index, DeliveryText::Problem::empty));
            else if (*cleaned != *beat.say)
                found.push_back(DeliveryRejection::text(index, DeliveryText::Problem::notClean));
            else if (const auto problem = DeliveryText::problem(*beat.say, catalog))
                found.push_back(DeliveryRejection::text(index, *problem));
            // Lines rejected above still count towards the total.
            characters += Catalog::length(*beat.say);
        }
        seconds += time.beat(beat);
    }
    if (characters > catalog.limits.maxWords) found.push_back(DeliveryRejection::words(characters));
    // Adding doubles can overshoot slightly, as 0.1 + 0.2 gives 0.30000000000000004; the slack
    // keeps a script of exactly the longest time from failing.
    if (seconds > catalog.limits.maxSeconds + timeSlack) found.push_back(DeliveryRejection::tooLong(seconds));
    return found;
}

} // namespace kobble::deliveries
