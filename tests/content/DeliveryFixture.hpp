/*
 * Builds a small delivery catalog and the motions it relies on, with ids that refer to one
 * another. soundTemplate fills one template, soundDeliveries puts three of them beside the moods,
 * moves and props they name, and deliveryMotions supplies the motions behind the moves. Each call
 * returns a new value, so a test can change its copy freely.
 */
#pragma once

#include "content/ContentRules.hpp"
#include "content/DeliveryCatalog.hpp"
#include "content/MotionCatalog.hpp"

#include <string>
#include <vector>

namespace kobble::content::testing {

using Template = DeliveryCatalog::Template;
using TemplateBeat = DeliveryCatalog::TemplateBeat;
using Slot = DeliveryCatalog::Slot;

// A template of the sound catalog below: sound itself, and easy to spoil one field at a time.
inline Template soundTemplate(std::string id) {
    // Place, mood, level, entrance, exit, moves, prop, sign and "24h" are ids that soundDeliveries
    // defines; renaming one there breaks the templates. The {who} in the spoken text matches the
    // slot's id.
    return Template{
        .id = std::move(id),
        .name = "Morning hello",
        .place = "office",
        .mood = "cheer",
        .level = 2,
        .slots = {Slot{.id = "who", .label = "Who is it for?", .max = 12, .example = "Sam"}},
        .enter = "hop",
        .beats = {TemplateBeat{
                      .move = "bounce", .prop = "sign", .sign = "hello", .say = "good morning {who}!"},
                  TemplateBeat{.move = "spin"}},
        .exit = "wave",
        .good = "24h",
    };
}

// The words the content text rules ban that the delivery filter must block too.
inline std::vector<std::string> coveredWords() {
    std::vector<std::string> words;
    using Category = ContentRules::Category;
    for (Category c : {Category::mean, Category::danger, Category::death, Category::romance}) {
        // Words with a dot or an apostrophe are left out, so an entry like "don't" would be
        // skipped. The rest are copied into strings of their own.
        for (std::string_view word : ContentRules::banned(c)) {
            if (word.find_first_of(".'") == std::string_view::npos) words.emplace_back(word);
        }
    }
    return words;
}

// A catalog with no issues against deliveryMotions().
inline DeliveryCatalog soundDeliveries() {
    DeliveryCatalog catalog;
    // 86400 is 24 times 3600, the seconds in a day.
    catalog.goodFor = {{"24h", 86400, "A day"}};
    catalog.levels = {{1, "Soft", 0.6, 0}, {2, "Normal", 1.0, 0.1}, {3, "Loud", 1.4, 0.2}};
    catalog.moods = {{.id = "cheer",
                      .name = "Cheerful",
                      .face = "happy",
                      .loudness = 0.5,
                      .tint = "#FFAA00",
                      .ink = "#22aa33",
                      .enter = "hop",
                      .exit = "wave",
                      .move = "bounce",
                      .suggest = {"bounce", "spin"}}};
    catalog.entrances = {{"hop", "Hop in", 1.0, "bounce"}};
    catalog.exits = {{"wave", "Wave out", 1.5, "bounce"}};
    // The third value is a motion id and must exist in deliveryMotions; the numbers 1.0 and 2.0
    // equal the durations given there.
    catalog.moves = {{"bounce", "Bounce", "bounceMotion", 1.0}, {"spin", "Spin", "spinMotion", 2.0}};
    catalog.props = {{"sign", "Sign", "sign", "aboveHead"}, {"clock", "Clock", "clock", "inFront"}};
    catalog.signs = {"hello", "yay"};
    catalog.places = {{"office", "Office"}};
    // The three differ in id alone, which keeps the ids unique.
    catalog.templates = {soundTemplate("office-hello"), soundTemplate("office-2"), soundTemplate("office-3")};
    // The first list is taken from the content rules, so a word banned there later is blocked here
    // without an edit.
    catalog.blocked = {coveredWords(), {"go away"}, {"badword"}};
    catalog.confusables = {{"0", "o"}};
    return catalog;
}

inline MotionCatalog deliveryMotions() {
    MotionCatalog motions;
    motions.version = 1;
    motions.motions = {Motion{.id = "bounceMotion", .name = "Bounce", .duration = 1.0, .tracks = {}},
                       Motion{.id = "spinMotion", .name = "Spin", .duration = 2.0, .tracks = {}}};
    return motions;
}

} // namespace kobble::content::testing
