#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/CalendarFeed.hpp"
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/ReminderItem.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// The student's timetable and school calendar: weekly classes, assignments, exams, and the terms
// and breaks of the year. A plain value stored whole under `storageKey`; it validates nothing, so
// dangling class ids and odd times are carried as they are and judged where they are read.
// Assignments are typed by hand or come from calendar feeds; a feed's own are told apart by
// `source` and the feed item's `externalID`.
struct SchoolPlan {
    static constexpr std::string_view storageKey = "schoolPlan";
    // The calendar and list ids of everything the views make, so readers tell the plan's entries
    // from the user's own and a session keeps its id at every refresh.
    static constexpr std::string_view classCalendar = "kobble.planner.classes";
    static constexpr std::string_view examCalendar = "kobble.planner.exams";
    static constexpr std::string_view dueList = "kobble.planner.due";
    // Feed sources are this prefix and the link's id as lower-case UUID text.
    static constexpr std::string_view linkSourcePrefix = "link:";

    struct SchoolClass {
        core::Uuid id;
        std::string name; // may be empty
        std::string room;
        std::string teacher;
        std::string color;                  // "#4F7CFF"
        std::vector<std::int64_t> weekdays; // 1 Sunday ... 7 Saturday
        std::string start;                  // "09:00"
        std::string end;
        bool operator==(const SchoolClass&) const = default;
        template <class Self = SchoolClass>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("room", &Self::room), core::field("teacher", &Self::teacher),
                                core::field("color", &Self::color), core::field("weekdays", &Self::weekdays),
                                core::field("start", &Self::start), core::field("end", &Self::end));
        }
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
        template <class Self = Assignment>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("title", &Self::title),
                                core::field("classID", &Self::classID), core::field("due", &Self::due),
                                core::field("notes", &Self::notes), core::field("done", &Self::done),
                                core::field("kind", &Self::kind), core::field("source", &Self::source),
                                core::field("externalID", &Self::externalID), core::field("link", &Self::link));
        }
    };

    struct Exam {
        core::Uuid id;
        std::string title;
        std::optional<core::Uuid> classID;
        core::Date at;
        std::int64_t minutes = 0;
        std::string room;
        bool operator==(const Exam&) const = default;
        template <class Self = Exam>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("title", &Self::title),
                                core::field("classID", &Self::classID), core::field("at", &Self::at),
                                core::field("minutes", &Self::minutes), core::field("room", &Self::room));
        }
    };

    // A term or a break; only the calendar days of `start` and `end` count, both included.
    struct Term {
        core::Uuid id;
        std::string name;
        core::Date start;
        core::Date end;
        bool isBreak = false;
        bool operator==(const Term&) const = default;
        template <class Self = Term>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("start", &Self::start), core::field("end", &Self::end),
                                core::field("isBreak", &Self::isBreak));
        }
    };

    struct FeedMerge {
        int added = 0;
        int updated = 0;
        int removed = 0;
        bool operator==(const FeedMerge&) const = default;
    };

    std::vector<SchoolClass> classes;
    std::vector<Assignment> assignments;
    std::vector<Exam> exams;
    std::vector<Term> terms;

    // No classes, assignments or exams: terms alone do not make a plan.
    bool isEmpty() const { return classes.empty() && assignments.empty() && exams.empty(); }
    // The first class with that id; none for none or an id no class has.
    const SchoolClass* schoolClass(const std::optional<core::Uuid>& id) const;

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

    // The views the helpers read beside the user's own calendars and reminders.
    // Class sessions of every whole day from the day of `from` to the day of `to`, by start.
    std::vector<signals::CalendarEvent> sessions(core::Date from, core::Date to, const core::Calendar& calendar) const;
    // Whether classes take place on the day of `date`: inside a term (or no terms at all) and in
    // no break.
    bool inSession(core::Date date, const core::Calendar& calendar) const;
    std::vector<signals::CalendarEvent> examEvents() const; // every exam, in plan order
    std::vector<signals::ReminderItem> dueItems() const;    // open assignments, in plan order

    bool operator==(const SchoolPlan&) const = default;
    template <class Self = SchoolPlan>
    static constexpr auto fields() {
        return core::fields(core::field("classes", &Self::classes), core::field("assignments", &Self::assignments),
                            core::field("exams", &Self::exams), core::field("terms", &Self::terms));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::SchoolPlan::SchoolClass);
KOBBLE_CODEC(kobble::helpers::SchoolPlan::Assignment);
KOBBLE_CODEC(kobble::helpers::SchoolPlan::Exam);
KOBBLE_CODEC(kobble::helpers::SchoolPlan::Term);
KOBBLE_CODEC(kobble::helpers::SchoolPlan);
