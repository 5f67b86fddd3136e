/*
 * Keeps played shows as plain value records: a log owns its list of show records, and each type
 * lists its members in fields() for the codec declared at the bottom and defined in this folder's
 * Codecs.cpp.
 */
#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// One played show.
struct ShowRecord {
    std::string show;
    int day = 0;
    core::Date at;
    std::vector<core::Uuid> winners;

    bool operator==(const ShowRecord&) const = default;
    // As a template, the body is instantiated only where fields() is used, not by every includer.
    template <class Self = ShowRecord>
    static constexpr auto fields() {
        return core::fields(core::field("show", &Self::show), core::field("day", &Self::day),
                            core::field("at", &Self::at), core::field("winners", &Self::winners));
    }
};

// The household's history of played shows.
struct ShowLog {
    // Oldest first.
    std::vector<ShowRecord> records;
    // The pet day the pets planted their garden.
    std::optional<int> gardenPlanted;

    bool operator==(const ShowLog&) const = default;
    template <class Self = ShowLog>
    static constexpr auto fields() {
        // A new member joins the defaulted operator== by itself but has to be added to this list
        // by hand.
        return core::fields(core::field("records", &Self::records),
                            core::field("gardenPlanted", &Self::gardenPlanted));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::ShowRecord);
KOBBLE_CODEC(kobble::brain::ShowLog);
