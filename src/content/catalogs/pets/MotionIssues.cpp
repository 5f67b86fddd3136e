/*
 * Checks one motion against the sets and ranges it declares and returns the problems as text.
 * Motion::issues makes a Report, walks the fields and then each track in turn, and hands back what
 * was collected. Nothing stops at the first problem, so one key can add several messages, and
 * their order follows the order of the checks.
 */
#include "content/text/ContentRules.hpp"
#include "content/catalogs/pets/Motion.hpp"
#include "content/text/TextMeasure.hpp"
#include "core/text/NumberText.hpp"

#include <algorithm>
#include <cmath>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kobble::content {

// An absent track and an empty one compare unequal, although issues() treats them alike.
bool Motion::Tracks::operator==(const Tracks&) const = default;

namespace {

template <std::size_t N>
bool isOneOf(std::string_view value, const std::array<std::string_view, N>& set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// A tab is a control character and not in the space separator category, so it is tested by itself.
// Line feeds are in neither, which is why a name of one line feed is not blank.
bool isHorizontalSpace(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// The name with leading and trailing spaces and tabs removed (line breaks stay) is empty.
bool isBlank(std::string_view text) {
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (i < length) {
        UChar32 c = 0;
        // The macro moves `i` past the whole code point, so the loop has no step of its own.
        U8_NEXT(text.data(), i, length, c);
        if (!isHorizontalSpace(c)) return false;
    }
    return true;
}

// A lower-case ASCII letter, then 1 to 40 ASCII letters, digits, dots or dashes: the whole id.
bool isValidID(std::string_view id) {
    // The length counts the first letter too: "a" fails, "a1" passes, and 41 characters is the
    // longest id. Ruling out the empty id here also makes front() valid below.
    if (id.size() < 2 || id.size() > 41) return false;
    if (id.front() < 'a' || id.front() > 'z') return false;
    return std::all_of(id.begin() + 1, id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-';
    });
}

// Collects the messages of one motion, each starting "motion <id>".
class Report {
public:
    explicit Report(const Motion& motion) : motion_(motion), prefix_("motion " + motion.id + ": ") {}

    void add(const std::string& message) { messages_.push_back(prefix_ + message); }

    // Both ends of the motion's own duration are allowed, also when the duration itself is out
    // of range.
    void checkTime(std::string_view word, double t) {
        // With a duration of 3, a key at 3 passes and one at 3.1 is reported. With a duration of
        // 20, which is itself reported, a key at 15 still passes.
        if (t < 0 || t > motion_.duration) {
            add(std::string(word) + " at " + core::numberText(t) + " s is outside 0\u2026" +
                core::numberText(motion_.duration));
        }
    }

    // A text on an effect is a label, a text on a prop a sign; both are held to the banned words.
    void checkText(std::string_view word, const std::string& text, int limit) {
        // The limit is inclusive and counts graphemes, not bytes, so accented letters do not use
        // it up faster.
        if (graphemeCount(text) > limit) {
            add(std::string(word) + " \"" + text + "\" over " + std::to_string(limit) + " characters");
        }
        // Runs for an overlong text as well, so a single text can give a length message and one
        // for each violation.
        for (const auto& violation : ContentRules::bannedWords(text))
            add(violation.rule + ": " + violation.detail);
    }

    // Moves the messages out, so it is meant to be the last call on a report.
    std::vector<std::string> take() { return std::move(messages_); }

private:
    // Held by reference: the motion must outlive the report.
    const Motion& motion_;
    std::string prefix_;
    std::vector<std::string> messages_;
};

// Lets the loops below treat a missing track as an empty one. It returns a reference without
// copying, so the optional passed in must outlive the loop; the static list serves the missing
// case.
template <class Key>
const std::vector<Key>& orEmpty(const std::optional<std::vector<Key>>& track) {
    static const std::vector<Key> empty;
    return track ? *track : empty;
}

// An absent scale is fine, and so are exactly 0.3 and 2.5.
bool outOfScale(const std::optional<double>& scale) {
    return scale && (*scale < 0.3 || *scale > 2.5);
}

} // namespace

std::vector<std::string> Motion::issues() const {
    Report report(*this);

    if (!isValidID(id)) report.add("id must be lowercase letters, digits, dots, dashes");
    // One message covers both the blank and the overlong name.
    if (isBlank(name) || graphemeCount(name) > 40) report.add("name of 1 to 40 characters");
    // NaN needs its own test because both comparisons are false for it.
    if (std::isnan(duration) || duration < 0.2 || duration > maxDuration) {
        report.add("duration " + core::numberText(duration) + " s (0.2 to " + core::numberText(maxDuration) +
                   ")");
    }
    if (use && !isOneOf(*use, uses)) report.add("use " + *use);

    for (const auto& key : orEmpty(tracks.pose)) {
        report.checkTime("pose", key.t);
        if (!isOneOf(key.pose, poses)) report.add("unknown pose " + key.pose);
        if (key.frame && *key.frame != 0 && *key.frame != 1)
            report.add("frame " + std::to_string(*key.frame));
    }
    for (const auto& key : orEmpty(tracks.move)) {
        report.checkTime("move", key.t);
        // The sign is ignored and the limit itself is allowed: -4 passes, -4.5 does not. A key too
        // far on both axes gives one message, while the two scales below are reported separately.
        const auto beyondReach = [](const std::optional<double>& v) { return v && std::abs(*v) > maxReach; };
        if (beyondReach(key.x) || beyondReach(key.y)) {
            report.add("moves more than " + core::numberText(maxReach) + " pet sizes");
        }
        if (outOfScale(key.scaleX)) report.add("scale " + core::numberText(*key.scaleX));
        if (outOfScale(key.scaleY)) report.add("scale " + core::numberText(*key.scaleY));
        if (key.ease && !isOneOf(*key.ease, eases)) report.add("ease " + *key.ease);
    }
    for (const auto& key : orEmpty(tracks.face))
        report.checkTime("flip", key.t);
    for (const auto& key : orEmpty(tracks.mood)) {
        report.checkTime("mood", key.t);
        if (!isOneOf(key.mood, moods)) report.add("unknown mood " + key.mood);
    }
    for (const auto& key : orEmpty(tracks.effects)) {
        report.checkTime("effect", key.t);
        if (!isOneOf(key.effect, effects)) report.add("unknown effect " + key.effect);
        if (key.text) report.checkText("label", *key.text, 12);
    }
    for (const auto& key : orEmpty(tracks.props)) {
        report.checkTime("prop", key.t);
        if (!isOneOf(key.prop, props)) report.add("unknown prop " + key.prop);
        if (key.at && !isOneOf(*key.at, anchors)) report.add("unknown anchor " + *key.at);
        if (key.text) report.checkText("sign", *key.text, 16);
        if (key.color && !isHexColour(*key.color)) report.add("color " + *key.color);
        if (key.color2 && !isHexColour(*key.color2)) report.add("color " + *key.color2);
    }
    for (const auto& key : orEmpty(tracks.sounds)) {
        report.checkTime("sound", key.t);
        if (!isOneOf(key.sound, sounds)) report.add("unknown sound " + key.sound);
    }
    return report.take();
}

} // namespace kobble::content
