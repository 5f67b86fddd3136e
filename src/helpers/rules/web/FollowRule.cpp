/*
 * Collects new items from feed events into a queue and releases them one by one as alerts.
 * Gathering happens on every evaluation, even when nothing may be told, so that items arriving
 * while the user is away are kept. Telling then needs a reading moment and the consent of the
 * shared pace; the told set keeps an item from being queued again.
 */
#include "helpers/rules/web/FollowRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/web/ReadingMoment.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr std::int64_t kFollowsPerDay = 12;
constexpr double kFollowSpacing = 600;

} // namespace

void FollowRule::gather(const HelperContext& context) {
    for (const auto& event : context.events) {
        const auto* fresh = std::get_if<signals::event::Followed>(&event);
        if (fresh == nullptr) continue;
        for (const signals::FollowedItem& item : fresh->items) {
            // The queue is searched as it grows, so an item that appears twice in one event is
            // also added once.
            if (told_.keys.contains(item.id) || std::ranges::find(queue_, item.id, &signals::FollowedItem::id) != queue_.end())
                continue;
            queue_.push_back(item);
        }
    }
    // Undated items count as the earliest, so they are told first and dropped first.
    std::ranges::stable_sort(queue_, std::less<>{}, [](const signals::FollowedItem& item) {
        return item.published.value_or(core::Date::fromSeconds(-1e300)).secondsSince1970;
    });
    // Removes from the front, where the earliest are: with 34 queued, the first 4 go. Dropped
    // items are not marked as told, so they can be queued again if a later event brings them.
    if (queue_.size() > queueLength) queue_.erase(queue_.begin(), queue_.end() - queueLength);
}

std::vector<HelperAlert> FollowRule::evaluate(const HelperContext& context) {
    gather(context);
    if (!readingMoment(context) || queue_.empty()) return {};
    if (!pace_.allows(context, kFollowSpacing, kFollowsPerDay)) return {};

    // Copied, since the erase on the next line would invalidate a reference into the queue.
    const signals::FollowedItem item = queue_.front();
    queue_.erase(queue_.begin());
    if (!told_.once(item.id)) return {};
    pace_.told(context.now);
    CardContent card = context.card({{"title", item.title}, {"feed", item.feed}}, {{"open", item.link}});
    card.title = item.title;
    card.body = withAge(item.feed, item.published, context.now);
    return {context.alert("follow-" + item.id, {}, {{"feed", item.feed}}, 21600, card,
                          "helper.follow." + std::string(core::enumId(item.kind)))};
}

} // namespace kobble::helpers
