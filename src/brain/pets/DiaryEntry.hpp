#pragma once

#include "brain/pets/Mood.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// One diary line, copied from a memory: its template and placeholder values.
struct DiaryLine {
    std::string templateText;
    std::map<std::string, std::string> params;

    bool operator==(const DiaryLine&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("template", &DiaryLine::templateText),
                            core::field("params", &DiaryLine::params));
    }
};

// A pet's diary page for one pet day.
struct DiaryEntry {
    core::Uuid pet;
    int day = 0;
    Mood mood = Mood::neutral;
    std::vector<DiaryLine> lines;
    int opening = 0;
    int closing = 0;
    // The comfort style's id when the pet was the comfort pet as the page was written.
    std::optional<std::string> comfort;

    // Not stored: one page per pet and day.
    std::string id() const { return pet.text() + "-" + std::to_string(day); }

    bool operator==(const DiaryEntry&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("pet", &DiaryEntry::pet), core::field("day", &DiaryEntry::day),
                            core::field("mood", &DiaryEntry::mood), core::field("lines", &DiaryEntry::lines),
                            core::field("opening", &DiaryEntry::opening),
                            core::field("closing", &DiaryEntry::closing),
                            core::field("comfort", &DiaryEntry::comfort));
    }
};

} // namespace kobble::brain
