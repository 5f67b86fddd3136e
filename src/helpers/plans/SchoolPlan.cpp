/*
 * Keeps feed assignments in step with their feeds and answers lookups on the plan. An assignment
 * belongs to a feed through its `source`, and to one feed item through `source` and `externalID`
 * together. `merge` updates or adds item by item, then withdraws what the feed has dropped;
 * `removeFeed` uses the same test for open, coming work.
 */
#include "helpers/plans/SchoolPlan.hpp"

#include "core/codec/Json.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <set>

namespace kobble::helpers {

namespace {

// Hand-made work has no source and so matches no feed, which keeps it out of merging, removal and
// counting.
bool fromSource(const SchoolPlan::Assignment& assignment, std::string_view source) {
    return assignment.source && *assignment.source == source;
}

// Open and not yet due: the work a feed may still withdraw.
bool openAndComing(const SchoolPlan::Assignment& assignment, core::Date now) {
    return !assignment.done && assignment.due >= now;
}

} // namespace

SchoolPlan::FeedMerge SchoolPlan::merge(const std::vector<CalendarFeed::Item>& feed, std::string_view source,
                                        std::string_view tag, core::Date now) {
    FeedMerge summary;
    std::set<std::string, std::less<>> listed;
    for (const auto& item : feed) listed.insert(item.uid);

    for (const auto& item : feed) {
        const auto classID = item.course ? matchClass(*item.course) : std::nullopt;
        // The source is part of the match because two feeds may use the same uid. The search runs
        // afresh for each item, so a uid repeated within the feed updates the entry just added
        // instead of making a second one.
        const auto stored = std::ranges::find_if(assignments, [&](const Assignment& a) {
            return fromSource(a, source) && a.externalID == item.uid;
        });
        if (stored != assignments.end()) {
            // Edits go to a copy so that only a real difference counts as an update. Notes, kind
            // and the done mark are left as they are stored.
            Assignment changed = *stored;
            changed.title = item.title;
            changed.due = item.due;
            changed.link = item.link;
            // An item that matches no class leaves the stored class alone, so a choice made by
            // hand survives the next merge.
            if (classID) changed.classID = classID;
            if (changed != *stored) {
                *stored = std::move(changed);
                ++summary.updated;
            }
            continue;
        }
        // With the tag "Feed" and the course "ENG 2" the notes read "Feed · ENG 2".
        std::string notes(tag);
        if (item.course) notes += " \u00B7 " + *item.course;
        assignments.push_back({.id = core::Uuid::random(),
                               .title = item.title,
                               .classID = classID,
                               .due = item.due,
                               .notes = std::move(notes),
                               .done = false,
                               .kind = "homework",
                               .source = std::string(source),
                               .externalID = item.uid,
                               .link = item.link});
        ++summary.added;
    }

    // Work due exactly at `now` still counts as coming. An empty feed withdraws all open, coming
    // work of this source, so a feed that failed to load must not be merged as an empty list.
    summary.removed = static_cast<int>(std::erase_if(assignments, [&](const Assignment& a) {
        return fromSource(a, source) && openAndComing(a, now) && !listed.contains(a.externalID.value_or(""));
    }));
    return summary;
}

std::optional<core::Uuid> SchoolPlan::matchClass(std::string_view course) const {
    const std::string wanted = lowerText(course);
    for (const auto& schoolClass : classes) {
        // An empty name is contained in every course name and would match them all.
        if (schoolClass.name.empty()) continue;
        const std::string name = lowerText(schoolClass.name);
        // The course "English 10 - Period 2" finds the class "English 10", and "Bio" finds
        // "Biology". Plan order decides between several matches, not closeness.
        if (wanted.find(name) != std::string::npos || name.find(wanted) != std::string::npos) return schoolClass.id;
    }
    return std::nullopt;
}

void SchoolPlan::removeFeed(std::string_view source, bool keepDoneAndPast, core::Date now) {
    std::erase_if(assignments, [&](const Assignment& a) {
        return fromSource(a, source) && (!keepDoneAndPast || openAndComing(a, now));
    });
}

// The pointer leads into `classes` and is good only until that list changes.
const SchoolPlan::SchoolClass* SchoolPlan::schoolClass(const std::optional<core::Uuid>& id) const {
    if (!id) return nullptr;
    const auto found = std::ranges::find(classes, *id, &SchoolClass::id);
    return found != classes.end() ? &*found : nullptr;
}

int SchoolPlan::feedCount(std::string_view source) const {
    return static_cast<int>(std::ranges::count_if(assignments, [&](const Assignment& a) { return fromSource(a, source); }));
}

} // namespace kobble::helpers

KOBBLE_CODEC_DEFINE(kobble::helpers::SchoolPlan::SchoolClass);
KOBBLE_CODEC_DEFINE(kobble::helpers::SchoolPlan::Assignment);
KOBBLE_CODEC_DEFINE(kobble::helpers::SchoolPlan::Exam);
KOBBLE_CODEC_DEFINE(kobble::helpers::SchoolPlan::Term);
KOBBLE_CODEC_DEFINE(kobble::helpers::SchoolPlan);
