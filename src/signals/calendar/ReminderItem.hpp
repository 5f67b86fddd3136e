#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::signals {

// One reminder with a due time.
struct ReminderItem {
    std::string id;
    std::string title;
    core::Date due;
    std::string listID;
    std::string listTitle;

    bool operator==(const ReminderItem&) const = default;

    template <class Self = ReminderItem>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("title", &Self::title),
                            core::field("due", &Self::due), core::field("listID", &Self::listID),
                            core::field("listTitle", &Self::listTitle));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ReminderItem);
