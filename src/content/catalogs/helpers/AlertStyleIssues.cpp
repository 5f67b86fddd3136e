/*
 * Checks the alert styles against the known helpers, line keys and motions, and words each problem
 * as a message. issues() walks the styles in file order and passes their values to one
 * AlertIssues, which appends a message per broken rule and never stops the walk. On the way it
 * notes which style listed each helper, so a helper in two styles is reported at once and helpers
 * without a style come last.
 */
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/text/ContentRules.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "content/text/TextMeasure.hpp"

#include <algorithm>
#include <map>

namespace kobble::content {
namespace {

constexpr std::string_view motionPrefix = "motion:";
// The most graphemes a label or sign may have: 16 pass, 17 are reported.
constexpr int maxShortText = 16;

// Gathers the messages in the order the checks are called, which fixes the order issues() returns
// them in.
class AlertIssues {
public:
    explicit AlertIssues(const MotionCatalog& motions) : motions_(motions) {}

    void reaction(const std::string& place, const std::string& value) {
        if (!isReaction(value)) add("alerts.json " + place + ": unknown reaction " + value);
    }

    void colour(const std::string& place, const std::string& value) {
        if (!isHexColour(value)) add("alerts.json " + place + ": color " + value);
    }

    // A short text on the pet's label or sign: its length, then its banned words.
    void shortText(const std::string& place, const std::optional<std::string>& value) {
        // An empty text passes because a variant uses an empty sign to take the style's sign away.
        if (!value || value->empty()) return;
        // A text that is too long still goes on to the banned words, so one value can yield
        // several messages.
        if (graphemeCount(*value) > maxShortText) {
            add("alerts.json " + place + ": \"" + *value + "\" is over " + std::to_string(maxShortText) +
                " characters");
        }
        for (const auto& violation : ContentRules::bannedWords(*value))
            add("alerts.json " + place + ": " + violation.rule + ": " + violation.detail);
    }

    void add(std::string message) { messages_.push_back(std::move(message)); }
    // Call this last, since it moves the collected messages out.
    std::vector<std::string> take() { return std::move(messages_); }

private:
    bool isReaction(std::string_view value) const {
        // The prefix alone decides where to look: "motion:wave" is sought as "wave" among the
        // motions and never in the reaction list, while a bare "wave" is sought only in that list.
        if (value.starts_with(motionPrefix))
            return motions_.motion(value.substr(motionPrefix.size())) != nullptr;
        const auto& names = AlertStyleCatalog::reactions;
        return std::find(names.begin(), names.end(), value) != names.end();
    }

    // Held by reference, so the motion catalog must outlive this object.
    const MotionCatalog& motions_;
    std::vector<std::string> messages_;
};

} // namespace

// Where helpers' own entries assign styles, listDeclared has to run first; otherwise those helpers
// are reported as having no style.
std::vector<std::string> AlertStyleCatalog::issues(const std::set<std::string>& helperIDs,
                                                   const std::set<std::string>& lineKeys,
                                                   const MotionCatalog& motions) const {
    AlertIssues report(motions);
    std::map<std::string, std::string, std::less<>> styleOfHelper; // the last style that listed it
    for (const auto& style : styles) {
        for (const auto& helper : style.helpers) {
            if (!helperIDs.contains(helper))
                report.add("alerts.json " + style.id + ": unknown helper " + helper);
            const auto earlier = styleOfHelper.find(helper);
            if (earlier != styleOfHelper.end()) {
                report.add("alerts.json: " + helper + " is in both " + earlier->second + " and " + style.id);
            }
            // Keeping the latest style chains the reports: a helper in A, B and C gives "both A
            // and B", then "both B and C". Unknown helpers are noted too, so their repeats also
            // show.
            styleOfHelper.insert_or_assign(helper, style.id);
        }
        report.reaction(style.id, style.reaction);
        report.colour(style.id, style.accent);
        report.colour(style.id, style.tint);
        report.colour(style.id, style.ink);
        report.shortText(style.id, style.label);
        report.shortText(style.id, style.sign);
        if (!style.variants) continue;
        for (const auto& variant : *style.variants) {
            const std::string place = style.id + " " + variant.when;
            // A condition with a colon reads parameters; anything else names a line pool.
            if (variant.when.find(':') == std::string::npos && !lineKeys.contains(variant.when)) {
                report.add("alerts.json " + place + ": no line pool " + variant.when);
            }
            // Variant fields that are absent keep the style's values, which were checked above, so
            // only the present ones are looked at.
            if (variant.reaction) report.reaction(place, *variant.reaction);
            // The list holds pointers so that the optionals are not copied; the first star reaches
            // the optional, the second its text.
            for (const auto* colour : {&variant.accent, &variant.tint, &variant.ink}) {
                if (*colour) report.colour(place, **colour);
            }
            report.shortText(place, variant.label);
            report.shortText(place, variant.sign);
        }
    }
    // A std::set walks in ascending order.
    for (const auto& helper : helperIDs) {
        if (!styleOfHelper.contains(helper))
            report.add("alerts.json: helper " + helper + " has no alert style");
    }
    return report.take();
}

} // namespace kobble::content
