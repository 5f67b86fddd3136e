/*
 * Reads the delivery catalog and answers lookups and timings from it. decode reads through
 * DeliveryCatalogReading, a derived type with its own key order, and hands back the base part. The
 * lookups return pointers to the catalog's own entries, so they must not be kept once its lists
 * change or the catalog is gone. beatSeconds combines move() with speechSeconds, which rests on
 * length() and the limits from the file.
 */
#include "content/catalogs/helpers/DeliveryCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/TranslationPass.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(DeliveryCatalog);
bool DeliveryCatalog::operator==(const DeliveryCatalog&) const = default;
namespace {

// The catalog as the file is read: the same fields, taken in the order that decides which
// error a broken file reports, with the two renamed keys last.
struct DeliveryCatalogReading : DeliveryCatalog {
    // Hides the base's fields(), so reading follows this order while writing keeps the other. The
    // pointers name the base's members and work on the derived object as well.
    static constexpr auto fields() {
        using T = DeliveryCatalog;
        return core::fields(core::field("version", &T::version), core::field("limits", &T::limits),
                            core::field("goodFor", &T::goodFor), core::field("levels", &T::levels),
                            core::field("entrances", &T::entrances), core::field("exits", &T::exits),
                            core::field("moves", &T::moves), core::field("signs", &T::signs),
                            core::field("places", &T::places), core::field("templates", &T::templates),
                            core::field("blocked", &T::blocked), core::field("confusables", &T::confusables),
                            core::field("moodSet", &T::moods), core::field("propSet", &T::props));
    }
};

// Stops the build when a field is added to one list only. It compares just the counts, so a
// renamed key has to be changed by hand in both lists.
static_assert(std::tuple_size_v<decltype(DeliveryCatalogReading::fields())> ==
                  std::tuple_size_v<decltype(DeliveryCatalog::fields())>,
              "reading takes every field the catalog writes");

} // namespace
} // namespace kobble::content

KOBBLE_CODEC_LOCAL(kobble::content::DeliveryCatalogReading);

namespace kobble::content {

std::expected<DeliveryCatalog, core::DecodeError> DeliveryCatalog::decode(std::string_view jsonText) {
    auto read = core::decodeText<DeliveryCatalogReading>(jsonText);
    if (!read) return std::unexpected(std::move(read.error()));
    // The reading type adds no data of its own, so the base part is the whole catalog. The cast
    // offers it as an rvalue, which lets the lists be moved instead of copied.
    return static_cast<DeliveryCatalog&&>(std::move(*read));
}

const DeliveryCatalog::Mood* DeliveryCatalog::mood(std::string_view id) const {
    return firstWithCanonicalID(moods, id);
}

const DeliveryCatalog::Move* DeliveryCatalog::move(std::string_view id) const {
    return firstWithCanonicalID(moves, id);
}

const DeliveryCatalog::Prop* DeliveryCatalog::prop(std::string_view id) const {
    return firstWithCanonicalID(props, id);
}

const DeliveryCatalog::Timed* DeliveryCatalog::entrance(std::string_view id) const {
    return firstWithCanonicalID(entrances, id);
}

const DeliveryCatalog::Timed* DeliveryCatalog::exit(std::string_view id) const {
    return firstWithCanonicalID(exits, id);
}

// Levels are identified by number, so this compares exactly instead of using the canonical text
// match of the other lookups.
const DeliveryCatalog::Level* DeliveryCatalog::level(std::int64_t id) const {
    const auto found =
        std::find_if(levels.begin(), levels.end(), [id](const Level& l) { return l.id == id; });
    return found == levels.end() ? nullptr : &*found;
}

const DeliveryCatalog::GoodFor* DeliveryCatalog::goodForPeriod(std::string_view id) const {
    return firstWithCanonicalID(goodFor, id);
}

const DeliveryCatalog::Template* DeliveryCatalog::templateByID(std::string_view id) const {
    return firstWithCanonicalID(templates, id);
}

std::vector<const DeliveryCatalog::Template*> DeliveryCatalog::templatesIn(std::string_view placeID) const {
    std::vector<const Template*> found;
    for (const auto& t : templates) {
        // A template without a place counts as being in "other", so asking for "other" finds those
        // that name it and those that name none.
        const std::string_view place = t.place ? std::string_view(*t.place) : otherPlace;
        if (canonicallyEqual(place, placeID)) found.push_back(&t);
    }
    return found;
}

std::string DeliveryCatalog::signKey(std::string_view word) {
    return TranslationPass::shownKey("deliveries.json", word);
}

// Scalars are not user-perceived characters: an "e" followed by a combining accent counts 2.
std::int64_t DeliveryCatalog::length(std::string_view text) {
    return scalarCount(text);
}

double DeliveryCatalog::speechSeconds(const std::optional<std::string_view>& line) const {
    // Leaves before the bounds apply; otherwise a silent beat would last the shortest speaking
    // time.
    if (!line || line->empty()) return 0;
    // With the default limits, 20 scalars give 0.9 and are raised to 1.6, 60 give 2.7 and stay,
    // and 100 give 4.5 and are lowered to 4.0.
    double seconds = static_cast<double>(length(*line)) * limits.secondsPerCharacter;
    // Raised first, then lowered: with the bounds crossed the longest time wins.
    if (seconds < limits.minSpeechSeconds) seconds = limits.minSpeechSeconds;
    // std::clamp is undefined when the lower bound exceeds the upper; two separate tests still
    // give an answer. With a shortest time of 5 and a longest of 4, any spoken line takes 4.
    if (seconds > limits.maxSpeechSeconds) seconds = limits.maxSpeechSeconds;
    return seconds;
}

double DeliveryCatalog::beatSeconds(std::string_view moveID, const std::optional<std::string_view>& say,
                                    std::int64_t hold) const {
    const Move* found = move(moveID);
    const double moveSeconds = found != nullptr ? found->duration : 0;
    // A hold of -1 counts as 0 and one of 5 as 2. The type is spelled out because the literals are
    // int and would not match the 64-bit hold.
    const double held = static_cast<double>(std::clamp<std::int64_t>(hold, 0, 2));
    // Move and line overlap, so the longer one counts, and the hold comes on top: a move of 1.2, a
    // line of 2.7 and a hold of 1 make 3.7 seconds.
    return held + std::max(moveSeconds, speechSeconds(say));
}

} // namespace kobble::content

// Each definition here pairs with a KOBBLE_CODEC or KOBBLE_CODEC_ORDERED line in the header, so a
// new record needs an entry in both places.
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Limits);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::GoodFor);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Level);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Mood);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Timed);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Move);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Prop);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Place);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Slot);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::TemplateBeat);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Template);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog::Blocked);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::DeliveryCatalog);
