#pragma once

#include "brain/time/DisplayLocale.hpp"
#include "brain/household/MemoryKind.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct Translations;
}

namespace kobble::brain {

// Each pet's id to the name to show for it.
using PetNames = std::map<core::Uuid, std::string>;

// One moment a pet remembers. Its text is an English template with `{name}` placeholders, so it
// can be shown later in any language and with the pets' names of the day.
struct Memory {
    core::Uuid id;
    // The pet that remembers.
    core::Uuid owner;
    int day = 0;
    core::Date at;
    MemoryKind kind = MemoryKind::sideTaken;
    // The other pets involved, in the writer's order.
    std::vector<core::Uuid> actors;
    // The English text in the owner's voice; also its translation key. Stored as "template".
    std::string templateText;
    // Placeholder name to value, each value in one of the forms `renderParam` reads.
    std::map<std::string, std::string> params;
    // How much the memory still matters; 0 is faded.
    double salience = 0;
    bool isGrudge = false;
    // A grudge that has been settled.
    bool resolved = false;

    bool operator==(const Memory&) const = default;

    template <class Self = Memory>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("owner", &Self::owner),
            core::field("day", &Self::day), core::field("at", &Self::at),
            core::field("kind", &Self::kind), core::field("actors", &Self::actors),
            core::field("template", &Self::templateText), core::field("params", &Self::params),
            core::field("salience", &Self::salience), core::field("isGrudge", &Self::isGrudge),
            core::field("resolved", &Self::resolved));
    }

    // A memory with every field given; without a salience it starts at its kind's.
    static Memory make(core::Uuid id, core::Uuid owner, int day, core::Date at, MemoryKind kind,
                       std::vector<core::Uuid> actors, std::string templateText,
                       std::map<std::string, std::string> params, std::optional<double> salience,
                       bool isGrudge, bool resolved);

    // Parameter values naming a pet ("pet:<id>"), a clock time ("t:<seconds>") and the weekday of
    // a moment ("wd:<seconds>"). Any other value is plain English text.
    static std::string petParam(core::Uuid pet);
    static std::string timeParam(core::Date at);
    static std::string weekdayParam(core::Date at);

    // The text to show: the template in the pets' language with each placeholder that has a
    // parameter replaced by that parameter's display text. Placeholders without one stay as written.
    std::string render(const PetNames& names, const DisplayLocale& locale,
                       const content::Translations& petTexts) const;

    // The display text of one parameter value: a pet's current name ("a friend" once it has left),
    // a short local time, a full weekday name, or the value itself in the pets' language. A value
    // that only looks like one of the first three forms is shown as plain text.
    static std::string renderParam(std::string_view value, const PetNames& names, const DisplayLocale& locale,
                                   const content::Translations& petTexts);
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Memory);
