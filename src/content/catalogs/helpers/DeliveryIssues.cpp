/*
 * Collects every rule the loaded delivery catalog breaks as readable messages; an empty list means
 * these checks found nothing. Each helper appends to one shared list and none stops the run, so a
 * single pass can report many unrelated problems, in the order the checks are called. Ids are
 * checked for form and repeats, and references between lists are then followed by lookup, so a
 * dangling id becomes a message. Moves are compared with the motion catalog passed in, and the
 * blocked words with the general text rules. Each template is handed to templateIssues, whose
 * messages are added to the same list.
 */
#include "content/catalogs/CatalogLookup.hpp"

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "content/text/ContentRules.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/TextPattern.hpp"
#include "content/text/UnicodeText.hpp"
#include "core/text/NumberText.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

using Messages = std::vector<std::string>;

// Leads each message built here, so a mixed log still shows which data file to open.
constexpr std::string_view file = "deliveries.json: ";

// Linear search by equality, so upper and lower case count as different and an empty range
// contains nothing.
template <class Range>
bool contains(const Range& range, std::string_view value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Both bounds included; a value that is not a number is never within them.
bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

bool hasCharacters(std::string_view text, std::int64_t low, std::int64_t high) {
    // Counts graphemes rather than bytes, so an accented letter made of several bytes uses up one
    // character of the allowance. Both bounds are included.
    const std::int64_t count = graphemeCount(text);
    return count >= low && count <= high;
}

// The kind strings passed by issues() select the pattern here as well as naming the entry in
// messages. Renaming "template" or "goodFor" on one side only would silently drop those ids to the
// plain form. The patterns are static, so each is built once. For goodFor, "24h" fits and "1000h"
// does not.
const TextPattern& idPatternFor(std::string_view kind) {
    static const TextPattern templateID(DeliveryCatalog::templateIDPattern);
    static const TextPattern goodForID("^[0-9]{1,3}h$");
    static const TextPattern plainID(DeliveryCatalog::idPattern);
    if (kind == "template") return templateID;
    if (kind == "goodFor") return goodForID;
    return plainID;
}

// Exactly six hex digits in either case after the hash: "#1A2b3C" fits, while the short form
// "#FFF" does not.
const TextPattern& colourPattern() {
    static const TextPattern pattern("^#[0-9A-Fa-f]{6}$");
    return pattern;
}

const TextPattern& insidePattern() {
    static const TextPattern pattern("^[a-z]{6,}$");
    return pattern;
}

// All duplicates of a list first, then every id not of its kind's form.
template <class Entries>
void unique(const Entries& entries, std::string_view kind, Messages& out) {
    // Holds views of the ids inside entries, not copies, so entries must stay unchanged while the
    // set is in use.
    std::set<std::string_view> seen;
    for (const auto& entry : entries) {
        // The first use of an id is accepted and each later one is reported, so an id used three
        // times gives two messages.
        if (!seen.insert(entry.id).second)
            out.push_back(fmt::format("{}{} id {} used twice", file, kind, entry.id));
    }
    const TextPattern& pattern = idPatternFor(kind);
    for (const auto& entry : entries) {
        if (!pattern.matchesWhole(entry.id))
            out.push_back(fmt::format("{}{} id {} is not a plain id", file, kind, entry.id));
    }
}

bool isLowerCase(std::string_view text) {
    const auto original = unicode(text);
    icu::UnicodeString lowered(original);
    lowered.toLower(icu::Locale::getRoot());
    return lowered == original;
}

void checkLevels(const DeliveryCatalog& catalog, Messages& out) {
    // The size is tested first, which keeps the three index reads in range. Order counts too:
    // levels stored as 2, 1, 3 are reported.
    const bool oneTwoThree = catalog.levels.size() == 3 && catalog.levels[0].id == 1 &&
                             catalog.levels[1].id == 2 && catalog.levels[2].id == 3;
    if (!oneTwoThree) out.push_back(fmt::format("{}levels must be 1, 2 and 3", file));
    for (const auto& level : catalog.levels) {
        if (!within(level.scale, 0.3, 1.6) || !within(level.extraLoudness, 0, 0.3))
            out.push_back(fmt::format("{}level {} is out of range", file, level.id));
    }
}

void checkLimits(const DeliveryCatalog::Limits& limits, Messages& out) {
    // One message covers the whole group and does not say which limit failed. Only maxBeats and
    // maxProps have a lower bound here; the others are just capped.
    const bool expected = limits.maxBeats >= 1 && limits.maxBeats <= 12 && limits.maxLine <= 60 &&
                          limits.maxSeconds <= 60 && limits.maxScriptBytes <= 4096 &&
                          limits.maxEnvelopeBytes <= 4096 && limits.maxProps >= 1 && limits.maxProps <= 3;
    if (!expected) out.push_back(fmt::format("{}limits are outside what the rest of the app expects", file));
}

void checkTimed(const DeliveryCatalog& catalog, Messages& out) {
    for (const auto* list : {&catalog.entrances, &catalog.exits}) {
        for (const auto& timed : *list) {
            if (!within(timed.duration, 0.5, 4))
                out.push_back(fmt::format("{}{} lasts {} s (0.5 to 4)", file, timed.id,
                                          core::numberText(timed.duration)));
        }
    }
    // An exit must outlast the move it plays; entrances may be cut short.
    for (const auto& exit : catalog.exits) {
        // A move is optional for an exit, and one without it has nothing to outlast.
        if (!exit.move) continue;
        const auto* move = catalog.move(*exit.move);
        // The unknown move must be handled first because the next branch reads its duration. That
        // branch wants strictly longer: an exit of 1.2 s playing a move of 1.2 s is reported.
        // Written as a negated "greater than", it also reports a duration that is not a number.
        if (move == nullptr) {
            out.push_back(fmt::format("{}exit {} plays unknown move {}", file, exit.id, *exit.move));
        } else if (!(exit.duration > move->duration)) {
            out.push_back(fmt::format("{}exit {} is shorter than the move it plays", file, exit.id));
        }
    }
}

void checkMood(const DeliveryCatalog& catalog, const DeliveryCatalog::Mood& mood, Messages& out) {
    const std::string subject = fmt::format("{}mood {}", file, mood.id);
    if (!contains(Motion::moods, mood.face))
        out.push_back(fmt::format("{} has face {}, not a rig mood", subject, mood.face));
    if (!within(mood.loudness, 0, 0.9))
        out.push_back(fmt::format("{} loudness {}", subject, core::numberText(mood.loudness)));
    // The entrance, exit and moves are stored as ids, so each is looked up in the catalog and a
    // null result means nothing there has that id.
    if (catalog.entrance(mood.enter) == nullptr)
        out.push_back(fmt::format("{} enters with unknown {}", subject, mood.enter));
    if (catalog.exit(mood.exit) == nullptr)
        out.push_back(fmt::format("{} leaves with unknown {}", subject, mood.exit));
    if (catalog.move(mood.move) == nullptr)
        out.push_back(fmt::format("{} has unknown move {}", subject, mood.move));
    // Suggestions are optional: an empty list passes, and each unknown id gets its own message.
    for (const auto& suggested : mood.suggest) {
        if (catalog.move(suggested) == nullptr)
            out.push_back(fmt::format("{} suggests unknown move {}", subject, suggested));
    }
    for (const auto* colour : {&mood.tint, &mood.ink}) {
        if (!colourPattern().matchesWhole(*colour))
            out.push_back(fmt::format("{} colour {}", subject, *colour));
    }
    // One message for each rule the name breaks, so a single name can add several.
    for (const auto& v : ContentRules::bannedWords(mood.name))
        out.push_back(fmt::format("{} name: {}: {}", subject, v.rule, v.detail));
}

void checkMove(const DeliveryCatalog::Move& move, const MotionCatalog& motions, Messages& out) {
    const Motion* motion = motions.motion(move.motion);
    if (motion == nullptr) {
        out.push_back(fmt::format("{}move {} uses missing motion {}", file, move.id, move.motion));
        // Everything below reads the motion, so a missing one ends the checks for this move.
        return;
    }
    // The duration is stored in both catalogs and has to agree within a millisecond: 1.2 against
    // 1.2004 passes, 1.2 against 1.21 is reported. The negated form also reports a value that is
    // not a number.
    if (!(std::abs(move.duration - motion->duration) <= 0.001))
        out.push_back(fmt::format("{}move {} says {} s, its motion lasts {} s", file, move.id,
                                  core::numberText(move.duration), core::numberText(motion->duration)));
    // Props may be absent or present but empty; both mean the motion brings none of its own.
    if (motion->tracks.props && !motion->tracks.props->empty())
        out.push_back(fmt::format("{}motion {} holds props itself; a delivery's props come from its beats",
                                  file, motion->id));
}

void checkBlocked(const DeliveryCatalog::Blocked& blocked, Messages& out) {
    for (const auto& entry : blocked.inside) {
        if (!insidePattern().matchesWhole(entry))
            out.push_back(fmt::format("{}blocked.inside {} must be 6 or more plain letters", file, entry));
    }
    for (const auto* list : {&blocked.words, &blocked.phrases}) {
        for (const auto& entry : *list) {
            // Empty is tested separately because isLowerCase accepts empty text.
            if (entry.empty() || !isLowerCase(entry))
                out.push_back(fmt::format("{}blocked entry {} must be lower case", file, entry));
        }
    }
}

// The delivery filter must block at least what the content text rules ban in these categories;
// words with a full stop or an apostrophe are left to the text rules.
void checkCoverage(const DeliveryCatalog::Blocked& blocked, Messages& out) {
    // Words and phrases are merged, so a banned word counts as covered whichever of the two lists
    // holds it. The set keeps views into blocked and must not outlive it.
    std::set<std::string_view> listed(blocked.words.begin(), blocked.words.end());
    listed.insert(blocked.phrases.begin(), blocked.phrases.end());
    using Category = ContentRules::Category;
    for (Category category : {Category::mean, Category::danger, Category::death, Category::romance}) {
        for (std::string_view word : ContentRules::banned(category)) {
            // Covered means an exact match; a longer entry that merely contains the word does not
            // count.
            if (listed.contains(word) || word.find_first_of(".'") != std::string_view::npos) continue;
            out.push_back(fmt::format("{}blocked is missing {} ({} in ContentRules)", file, word,
                                      core::enumId(category)));
        }
    }
}

} // namespace

// The order of the calls is the order of the messages. No check relies on an earlier one having
// passed, so lookups further down still test for null.
std::vector<std::string> DeliveryCatalog::issues(const MotionCatalog& motions) const {
    Messages out;
    if (version != 1) out.push_back(fmt::format("{}version {}", file, version));
    unique(moods, "mood", out);
    unique(entrances, "entrance", out);
    unique(exits, "exit", out);
    unique(moves, "move", out);
    unique(props, "prop", out);
    unique(templates, "template", out);
    unique(places, "place", out);
    for (const auto& place : places) {
        if (!hasCharacters(place.name, 1, 20))
            out.push_back(fmt::format("{}place {} needs a name of 1 to 20 characters", file, place.id));
        // Uses the catalog's own templatesIn lookup, so a place needs at least three templates to
        // pass.
        if (templatesIn(place.id).size() < 3)
            out.push_back(fmt::format("{}place {} has fewer than 3 templates", file, place.id));
    }
    for (const auto& t : templates) {
        // A template without a place belongs to otherPlace. That id is looked up like any other,
        // so it must be listed in places as soon as one template leaves its place out.
        const std::string_view place = t.place ? std::string_view(*t.place) : otherPlace;
        if (firstWithID(places, place) == nullptr)
            out.push_back(fmt::format("{}template {} is set in unknown place {}", file, t.id, place));
    }
    unique(goodFor, "goodFor", out);
    checkLevels(*this, out);
    checkLimits(limits, out);
    for (const auto& period : goodFor) {
        // 600 seconds is 10 minutes and 259200 is 3 × 24 × 3600, or 3 days; both ends are allowed.
        if (period.seconds < 600 || period.seconds > 259200)
            out.push_back(fmt::format("{}goodFor {} must be 10 minutes to 3 days", file, period.id));
    }
    checkTimed(*this, out);
    for (const auto& mood : moods)
        checkMood(*this, mood, out);
    for (const auto& move : moves)
        checkMove(move, motions, out);
    for (const auto& prop : props) {
        if (!contains(propArt, prop.art))
            out.push_back(fmt::format("{}prop {} names unknown art {}", file, prop.id, prop.art));
        if (!contains(Motion::anchors, prop.at))
            out.push_back(fmt::format("{}prop {} is placed at {}", file, prop.id, prop.at));
    }
    for (const auto& word : signs) {
        if (!hasCharacters(word, 1, 8))
            out.push_back(fmt::format("{}sign word {} is 1 to 8 characters", file, word));
    }
    for (const auto& t : templates) {
        auto found = templateIssues(t);
        // The strings are moved out of found, which is not used again.
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    checkBlocked(blocked, out);
    checkCoverage(blocked, out);
    return out;
}

} // namespace kobble::content
