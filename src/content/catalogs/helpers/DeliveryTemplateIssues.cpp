/*
 * Checks one template against the catalog that holds it and returns a message for each rule it
 * breaks. References are resolved first, then the blanks are checked, and last the beats are
 * walked while two totals grow: seconds and characters. Spoken lines are measured at their worst
 * case, with each blank filled to its full width, so the limits apply to the longest text the
 * blanks allow and not to the example. Unknown ids do not stop the run; an unknown entrance or
 * exit simply adds no time.
 */
#include "content/text/ContentRules.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/TextPattern.hpp"
#include "core/text/NumberText.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace kobble::content {
namespace {

// Shared by template names and blank labels, and counted in graphemes, not bytes.
constexpr std::int64_t maxTextCharacters = 40;
// The most a blank may allow; its lower bound of 1 is tested where the blanks are checked.
constexpr std::int64_t maxBlankWidth = 40;
// No delivery script holds a line longer than this many bytes, so a wider blank (already
// reported) is measured at this width rather than spelled out in full.
constexpr std::int64_t widestFill = 4096;

bool isNameLength(std::string_view text) {
    return !text.empty() && graphemeCount(text) <= maxTextCharacters;
}

// The longest line the blanks can make: each blank, in slot order, becomes as many x's as it
// allows.
std::string filledLine(std::string line, const std::vector<DeliveryCatalog::Slot>& slots) {
    for (const auto& slot : slots) {
        // The clamp has to come before the cast: a negative max would turn into an enormous
        // unsigned size. With max 5, "Hi {who}" becomes "Hi xxxxx"; with a max of 0 or less the
        // blank vanishes.
        const auto width = static_cast<std::size_t>(std::clamp<std::int64_t>(slot.max, 0, widestFill));
        replaceAll(line, "{" + slot.id + "}", std::string(width, 'x'));
    }
    return line;
}

// Finds a braced name made of letters, digits, underscores or dots. Run on a line already filled,
// it finds the references that no blank replaced.
const TextPattern& blankReference() {
    static const TextPattern pattern(R"(\{[A-Za-z0-9_.]+\})");
    return pattern;
}

} // namespace

std::vector<std::string> DeliveryCatalog::templateIssues(const Template& t) const {
    std::vector<std::string> issues;
    const std::string subject = "deliveries.json: template " + t.id;
    // Adds one message for each banned word found. The where text needs its own leading space,
    // because subject ends without one.
    const auto banned = [&](std::string_view text, std::string_view where) {
        for (const auto& v : ContentRules::bannedWords(text))
            issues.push_back(fmt::format("{}{}: {}: {}", subject, where, v.rule, v.detail));
    };

    if (!isNameLength(t.name)) issues.push_back(subject + " name of 1 to 40 characters");
    banned(t.name, " name");
    if (mood(t.mood) == nullptr) issues.push_back(fmt::format("{} has unknown mood {}", subject, t.mood));
    if (level(t.level) == nullptr) issues.push_back(fmt::format("{} has level {}", subject, t.level));
    // The pointer is kept, not just tested, because the duration is added to the running time
    // further down.
    const Timed* enter = entrance(t.enter);
    if (enter == nullptr) issues.push_back(fmt::format("{} enters with unknown {}", subject, t.enter));
    const Timed* leave = exit(t.exit);
    if (leave == nullptr) issues.push_back(fmt::format("{} leaves with unknown {}", subject, t.exit));
    if (goodForPeriod(t.good) == nullptr)
        issues.push_back(fmt::format("{} is good for unknown {}", subject, t.good));
    const auto beatCount = static_cast<std::int64_t>(t.beats.size());
    // The upper bound comes from the catalog's own limits, so changing those data changes which
    // templates pass.
    if (beatCount == 0 || beatCount > limits.maxBeats)
        issues.push_back(fmt::format("{} has {} beats (1 to {})", subject, beatCount, limits.maxBeats));
    std::set<std::string_view> blankIDs;
    for (const auto& slot : t.slots) {
        if (!blankIDs.insert(slot.id).second) {
            issues.push_back(subject + " repeats a blank");
            // One message is enough here since it names no blank; without the break, each further
            // repeat would add the same text again.
            break;
        }
    }

    for (const auto& slot : t.slots) {
        const std::string blank = subject + " blank " + slot.id;
        if (slot.max < 1 || slot.max > maxBlankWidth)
            issues.push_back(fmt::format("{} allows {} characters", blank, slot.max));
        if (!isNameLength(slot.label)) issues.push_back(blank + " needs a label of 1 to 40 characters");
        banned(slot.label, " blank " + slot.id);
        banned(slot.example, " blank " + slot.id);
        // The example has to fit the same width users get: with max 5, an example of 6 characters
        // is reported.
        if (graphemeCount(slot.example) > slot.max)
            issues.push_back(blank + " example is longer than the blank");
    }

    // Time starts with the entrance and the exit, and each beat is added in the loop. A missing
    // one counts as 0, so the total can still be worked out after its id was reported.
    double running = (enter != nullptr ? enter->duration : 0) + (leave != nullptr ? leave->duration : 0);
    std::int64_t characters = 0;
    for (std::size_t i = 0; i < t.beats.size(); ++i) {
        const TemplateBeat& beat = t.beats[i];
        // Beats are numbered from 1 in messages, while i starts at 0.
        const std::string at = fmt::format("{} beat {}", subject, i + 1);
        if (move(beat.move) == nullptr)
            issues.push_back(fmt::format("{} has unknown move {}", at, beat.move));
        if (beat.prop && prop(*beat.prop) == nullptr)
            issues.push_back(fmt::format("{} has unknown prop {}", at, *beat.prop));
        // An absent prop also compares as different from "sign", so a sign word on a beat with
        // empty hands is reported too.
        if (beat.sign && beat.prop != "sign") issues.push_back(at + " has a sign word but holds no sign");
        if (beat.sign && std::find(signs.begin(), signs.end(), *beat.sign) == signs.end())
            issues.push_back(fmt::format("{} has unknown sign word {}", at, *beat.sign));
        // A silent beat still takes the time of its move but adds no characters, and the line
        // checks below do not apply to it.
        if (!beat.say) {
            running += beatSeconds(beat.move, std::nullopt, 0);
            continue;
        }
        const std::string line = filledLine(*beat.say, t.slots);
        // Only the first unknown blank in a beat is named, so fixing it can bring up another one.
        if (const auto unknown = blankReference().firstMatch(line))
            issues.push_back(fmt::format("{} uses a blank that does not exist: {}", at, *unknown));
        const std::int64_t lineLength = length(line);
        if (lineLength > limits.maxLine)
            issues.push_back(
                fmt::format("{} can run to {} characters ({} at most)", at, lineLength, limits.maxLine));
        characters += lineLength;
        banned(*beat.say, fmt::format(" beat {}", i + 1)); // as written, blanks unfilled
        running += beatSeconds(beat.move, line, 0);
    }

    // Despite its name, maxWords caps characters over all beats: three lines that can each reach
    // 30 add up to 90.
    if (characters > limits.maxWords)
        issues.push_back(fmt::format("{} can run to {} characters of words ({} at most)", subject, characters,
                                     limits.maxWords));
    // The small margin absorbs rounding in the sum of doubles. 0.1 + 0.2, for one, comes out
    // slightly above 0.3, and a template exactly at the limit would otherwise be reported.
    if (running > limits.maxSeconds + 0.000001)
        issues.push_back(fmt::format("{} can run {} s ({} at most)", subject, core::numberText(running),
                                     core::numberText(limits.maxSeconds)));
    return issues;
}

} // namespace kobble::content
