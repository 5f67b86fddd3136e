#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <string>

namespace kobble::persistence {

// A helper alert that reached the user. The database assigns `id`.
struct HelperHistoryRecord {
    std::int64_t id = 0;
    std::string helperID;
    core::Date at;
    std::string title;
    std::string body;

    // The log keeps this many entries, none older than `keepSeconds` before the newest added.
    static constexpr int keepCount = 50;
    static constexpr double keepSeconds = 7 * 86400.0;

    bool operator==(const HelperHistoryRecord&) const = default;

    template <class Self = HelperHistoryRecord>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("helperID", &Self::helperID),
                            core::field("at", &Self::at), core::field("title", &Self::title),
                            core::field("body", &Self::body));
    }
};

} // namespace kobble::persistence

KOBBLE_CODEC(kobble::persistence::HelperHistoryRecord);
