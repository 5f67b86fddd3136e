// A score alert's parameters, one "key=value" a line, read as the score scene, bug, team look and
// party read them: whatever is read stays within the bounds of a game's alert.

#include "FuzzCheck.hpp"

#include "core/text/Graphemes.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"

#include <sstream>

// Turns the lines into a parameter map, tries the helpers that take a single value on each entry,
// and then reads the map as a whole alert and checks what its getters return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    using helpers::ScoreAlertParams;
    ScoreAlertParams::Params params;
    std::istringstream lines{std::string(fuzz::textOf(data, size))};
    for (std::string line; std::getline(lines, line);) {
        // Only the first '=' separates, so "a=b=c" gives the key "a" and the value "b=c". A line
        // without one is dropped, and a repeated key keeps its last value.
        const auto equals = line.find('=');
        if (equals != std::string::npos) params[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // Runs before read() can refuse the map, so every value is tried as a kit and as an
    // abbreviation, whatever its key and even when no alert comes of it.
    for (const auto& [key, value] : params) {
        if (const auto kit = ScoreAlertParams::kitColors(value))
            fuzz::require(ScoreAlertParams::isColor(kit->first) && ScoreAlertParams::isColor(kit->second),
                          "a kit holds two colours");
        fuzz::require(core::graphemeCount(ScoreAlertParams::abbreviation(value, "tr")) <= 4, "an abbreviation is short");
    }
    const auto read = ScoreAlertParams::read(params);
    if (!read) return 0;
    fuzz::require(read->scoreline().size() <= ScoreAlertParams::maxScoreline, "a scoreline is a game's");
    fuzz::require(read->points() >= 0 && read->points() <= ScoreAlertParams::maxPoints, "points are a score's");
    for (const int number : read->scorelineNumbers())
        fuzz::require(number >= 0 && number <= ScoreAlertParams::maxGoals, "a scoreline's number is a score");
    // A missing or refused score is accepted here; only a value that is returned has to lie within
    // the range.
    for (const std::string_view key : {"homeScore", "awayScore"})
        if (const auto goals = read->goals(key)) fuzz::require(*goals >= 0 && *goals <= ScoreAlertParams::maxGoals, "goals");
    // Two sides with three suffixes make six lookups, the empty suffix asking for the side's plain
    // parameter.
    for (const std::string_view side : {"yours", "side"})
        for (const std::string_view suffix : {"", "ID", "TLA"})
            if (const auto text = read->of(side, suffix))
                fuzz::require(text->size() <= ScoreAlertParams::maxText, "a side's parameter is bounded");
    for (const std::string_view key : {"home", "away", "player"})
        if (const auto name = read->name(key))
            fuzz::require(name->find('\n') == std::string::npos, "a name is one plain line");
    (void)read->momentKind();
    return 0;
}
