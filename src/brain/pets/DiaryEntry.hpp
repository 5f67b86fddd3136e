#pragma once

#include "brain/household/Memory.hpp"
#include "brain/pets/Mood.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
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

    // The text to show, rendered exactly as the memory it was copied from.
    std::string text(const PetNames& names, const DisplayLocale& locale, const content::Translations& petTexts) const;

    bool operator==(const DiaryLine&) const = default;
    template <class Self = DiaryLine>
    static constexpr auto fields() {
        return core::fields(core::field("template", &Self::templateText),
                            core::field("params", &Self::params));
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
    template <class Self = DiaryEntry>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("day", &Self::day),
                            core::field("mood", &Self::mood), core::field("lines", &Self::lines),
                            core::field("opening", &Self::opening),
                            core::field("closing", &Self::closing),
                            core::field("comfort", &Self::comfort));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::DiaryLine);
KOBBLE_CODEC(kobble::brain::DiaryEntry);
