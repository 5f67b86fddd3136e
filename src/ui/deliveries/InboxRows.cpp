#include "ui/deliveries/InboxRows.hpp"

#include "app/deliveries/InboxReaders.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "friends/records/Friend.hpp"

#include <ranges>

namespace kobble::ui {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty()) text += " \u00B7 ";
        text += line;
    }
    return text;
}

std::optional<std::string> autoPlayNote(const InboxView& view, const InboxRow& row,
                                        const std::string& sender) {
    const auto& item = row.item;
    if (item.played || row.expired || view.mode != app::DeliveryReceiveMode::play ||
        !view.inbox.met.contains(item.from))
        return std::nullopt;
    const int left = view.inbox.playsLeft(item.from, view.now);
    if (left < 1) return content::L("It waits here. More play by themselves later.");
    return content::L("Plays by itself: {count} left today from {name}; the rest wait here",
                      {{"count", content::LN(left)}, {"name", sender}});
}

InboxRow rowOf(const InboxView& view, const deliveries::DeliveryInbox::Item& item) {
    InboxRow row{.item = item, .script = app::inboxScript(item, view.catalog), .sent = app::inboxSent(item)};
    const std::string sender = app::senderName(item, view.friends);
    row.title =
        content::L("{name}'s {pet}", {{"name", sender}, {"pet", row.script ? row.script->pet.name : ""}});
    if (row.script) {
        if (const auto* mood = view.catalog.mood(row.script->mood)) row.moodName = mood->name;
        row.face = inboxFace(*row.script, view.catalog);
    }
    row.words = joined(app::inboxLines(row.script));
    row.expired = item.playableUntil <= view.now;
    row.canPlay = !row.expired && !view.guestOnDesktop;
    row.muted = view.muted.contains(item.from);
    row.autoPlayNote = autoPlayNote(view, row, sender);
    return row;
}

} // namespace

core::Mood inboxFace(const deliveries::DeliveryScript& script, const content::DeliveryCatalog& catalog) {
    const auto* mood = catalog.mood(script.mood);
    return mood ? core::enumFromId<core::Mood>(mood->face).value_or(core::Mood::neutral) : core::Mood::neutral;
}

std::vector<InboxRow> inboxRows(const InboxView& view) {
    std::vector<InboxRow> rows;
    rows.reserve(view.inbox.items.size());
    for (const auto& item : view.inbox.items | std::views::reverse)
        rows.push_back(rowOf(view, item));
    return rows;
}

} // namespace kobble::ui
