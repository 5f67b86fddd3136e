/*
 * Chooses the colours, moods and pose of a beat card from its tag. The three functions hold no
 * state and each tests the tag by itself, so a new tag gets grey, neutral moods and, unless it
 * begins with "NAP", a waking pose until it is added where it matters.
 */
#include "ui/story/BeatStyle.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kobble::ui::recap {

namespace {

using core::Mood;

bool among(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace

// The views point at string literals, so they stay valid however long the result is kept.
BeatColours beatColours(std::string_view tag) {
    if (among(tag, {"BEEF", "TENSION", "DRAMA"})) return {"#FFEAEA", "#FFE1E1", "#8A1C1C"};
    if (among(tag, {"REMEMBER", "NAP", "NAP PILE", "LOYAL", "WELCOME BACK"})) return {"#E7EEFB", "#E5EEFD", "#123A6B"};
    if (tag == "CLIFFHANGER") return {"#F1ECF8", "#EFE6FB", "#4B1F86"};
    if (tag == "CRUSH") return {"#FFF0F5", "#FFE3EE", "#8A1D4A"};
    if (among(tag, {"MAKE-UP", "FRIENDS", "BESTIES", "PARTY"})) return {"#E9F6EE", "#DDF4F1", "#0B5A54"};
    if (among(tag, {"REHEARSAL", "RACE"})) return {"#FFF3E6", "#FFE9D9", "#7A2E0C"};
    if (tag == "VISITOR") return {"#E8F6FA", "#DDF0F6", "#0B4A5A"};
    return {"#EEEEF2", "#EEEEF2", "#4A4552"};
}

Mood beatMood(std::string_view tag, int position) {
    const auto pair = [&]() -> std::array<Mood, 2> {
        if (among(tag, {"BEEF", "TENSION"})) return {Mood::angry, Mood::sus};
        if (tag == "HEIST") return {Mood::happy, Mood::sad};
        if (tag == "CRUSH") return {Mood::love, Mood::neutral};
        if (tag == "REMEMBER") return {Mood::sad, Mood::sad};
        if (among(tag, {"MAKE-UP", "FRIENDS", "BESTIES", "PARTY"})) return {Mood::happy, Mood::happy};
        return {Mood::neutral, Mood::neutral};
    }();
    // Any position other than 0 takes the second mood: in a HEIST the first pet is happy and the
    // other sad.
    return position == 0 ? pair[0] : pair[1];
}

// A prefix test, so "NAP PILE" sleeps too, while "nap" in small letters doesn't.
bool beatAsleep(std::string_view tag) { return tag.starts_with("NAP"); }

} // namespace kobble::ui::recap
