#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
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
    static constexpr auto fields() {
        return core::fields(core::field("show", &ShowRecord::show), core::field("day", &ShowRecord::day),
                            core::field("at", &ShowRecord::at), core::field("winners", &ShowRecord::winners));
    }
};

// The household's history of played shows.
struct ShowLog {
    // Oldest first.
    std::vector<ShowRecord> records;
    // The pet day the pets planted their garden.
    std::optional<int> gardenPlanted;

    bool operator==(const ShowLog&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("records", &ShowLog::records),
                            core::field("gardenPlanted", &ShowLog::gardenPlanted));
    }
};

} // namespace kobble::brain
