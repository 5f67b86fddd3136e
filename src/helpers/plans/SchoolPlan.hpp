#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/CalendarFeed.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// The user's classes and assignments. Assignments are typed by hand or come from calendar feeds;
// a feed's own are told apart by `source` and the feed item's `externalID`.
struct SchoolPlan {
    // Feed sources are this prefix and the link's id as lower-case UUID text.
    static constexpr std::string_view linkSourcePrefix = "link:";

    struct SchoolClass {
        core::Uuid id;
        std::string name; // may be empty
        bool operator==(const SchoolClass&) const = default;
    };

    struct Assignment {
        core::Uuid id;
        std::string title;
        std::optional<core::Uuid> classID;
        core::Date due;
        std::string notes;
        bool done = false;
        std::string kind = "homework";
        std::optional<std::string> source; // none for hand-made work
        std::optional<std::string> externalID;
        std::optional<std::string> link;
        bool operator==(const Assignment&) const = default;
    };

    struct FeedMerge {
        int added = 0;
        int updated = 0;
        int removed = 0;
        bool operator==(const FeedMerge&) const = default;
    };

    std::vector<SchoolClass> classes;
    std::vector<Assignment> assignments;

    // Adds the feed's new items, updates changed ones and withdraws open, coming work the feed no
    // longer lists. Hand-made, finished and past work, and other feeds' work, are never touched.
    // `tag` labels the notes of new assignments.
    FeedMerge merge(const std::vector<CalendarFeed::Item>& feed, std::string_view source, std::string_view tag,
                    core::Date now);
    // The class a course name designates: equal, containing or contained, in any letter case; the
    // first such class in plan order.
    std::optional<core::Uuid> matchClass(std::string_view course) const;
    // A disconnected feed's assignments go; with `keepDoneAndPast`, finished and past ones stay.
    void removeFeed(std::string_view source, bool keepDoneAndPast, core::Date now);
    int feedCount(std::string_view source) const;

    bool operator==(const SchoolPlan&) const = default;
};

} // namespace kobble::helpers
