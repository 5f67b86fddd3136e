/*
 * Builds what QML shows of the followed parcels from two sources: the entries kept in the helper
 * preferences, and the lookups in the desktop's signal snapshot, joined by tracking number. No
 * list is held between calls, so page() and the edits each decode the stored entries again through
 * SourceSettings. An edit changes its own copy of the entries, encodes the whole list back and
 * passes it to store(), which writes before it signals. The month's allowance lives apart from the
 * parcels, in the app settings, and add() has to write both.
 */
#include "ui/helpers/ParcelsModel.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/helpers/SourceSettings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/lists/ParcelAllowance.hpp"
#include "helpers/lists/ParcelCarrier.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/web/ParcelStatus.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

using signals::ParcelStage;

// Gives the English text that page() hands to content::L. With no default case, a compiler that
// checks switches can point out a stage added without a label; the return at the end covers a
// value outside the enumerators.
const char* stageLabel(ParcelStage stage) {
    switch (stage) {
    case ParcelStage::pending: return "Waiting for news";
    case ParcelStage::info: return "Label made";
    case ParcelStage::transit: return "On its way";
    case ParcelStage::customs: return "In customs";
    case ParcelStage::customsInfo: return "Customs wants something";
    case ParcelStage::cleared: return "Cleared customs";
    case ParcelStage::outForDelivery: return "Out for delivery";
    case ParcelStage::pickup: return "Ready to collect";
    case ParcelStage::attempted: return "Delivery missed";
    case ParcelStage::delivered: return "Delivered";
    case ParcelStage::exception: return "Held up";
    case ParcelStage::unknown: return "Waiting for news";
    case ParcelStage::notFound: return "Not found yet";
    }
    return "Waiting for news";
}

// The status arrives as text. An id that matches no stage becomes `unknown`, which reads "Waiting
// for news" just as `pending` does, so an unfamiliar status still gives a usable row.
ParcelStage stageOf(const signals::ParcelStatus& status) {
    return core::enumFromId<ParcelStage>(status.status).value_or(ParcelStage::unknown);
}

// The separator goes in only once there is text before it: {"A", "B"} gives "A · B", {"A"} gives
// "A" and an empty list gives "".
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : " · ") + part;
    return out;
}

// Shared by page() and add(), so the standing note and the refusal read the same; the number comes
// from the limit itself.
std::string limitNote() {
    return content::L("You're following {n} parcels. Remove one to add another.", {{"n", content::LN(helpers::ParcelEntry::limit)}});
}

std::string monthNote() {
    return content::L("You've followed {n} new parcels this month, the most there can be. There's room again next month.",
                      {{"n", content::LN(helpers::ParcelAllowance::monthlyLimit)}});
}

// The parcels as the sources read them. The settings keep what they are given by reference.
std::vector<helpers::ParcelEntry> entriesIn(const content::HelperCatalog& catalog, const helpers::HelperPreferences& prefs) {
    // Static because the settings refer to it rather than copy it. The entries come back as a
    // vector of their own, so callers may edit them freely.
    static const app::OptionReaders none;
    return app::SourceSettings(catalog, prefs, none, std::nullopt).parcelEntries();
}

// The way back from entriesIn(): answers with preferences that carry `entries`, and stores nothing
// itself.
helpers::HelperPreferences saving(const content::HelperCatalog& catalog, const helpers::HelperPreferences& prefs,
                                  const std::vector<helpers::ParcelEntry>& entries) {
    static const app::OptionReaders none;
    return app::SourceSettings(catalog, prefs, none, std::nullopt).savingParcelEntries(entries);
}

} // namespace

ParcelsModel::ParcelsModel(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent)
    : RevisionModel(parent), household_(doors.household), changes_(doors.changes), clock_(doors.clock), online_(doors.online),
      desktop_(doors.desktop), surroundings_(surroundings) {}

std::vector<signals::ParcelStatus> ParcelsModel::lookups() const { return desktop_.snapshot().parcels; }

// The write comes first, since both signals can make views read again at once and they must find
// the new list.
void ParcelsModel::store(helpers::HelperPreferences preferences) {
    changes_.setPreferences(std::move(preferences));
    Q_EMIT stored();
    refresh();
}

// The one source of the day for page() and add(), so a parcel's age and the month's allowance are
// reckoned by the same clock and calendar.
std::string ParcelsModel::today() const { return helpers::OptionList::day(clock_.now(), clock_.calendar()); }

QVariantMap ParcelsModel::page() const {
    const auto entries = entriesIn(household_.helperCatalog(), household_.preferences());
    const auto statuses = lookups();
    const std::string day = today();
    QVariantList rows;
    bool delivered = false;
    for (const helpers::ParcelEntry& entry : entries) {
        // `status` may be the end iterator when nothing has been looked up yet, so each use of it
        // below tests `known` first.
        const auto status = std::ranges::find(statuses, entry.number, &signals::ParcelStatus::number);
        const bool known = status != statuses.end();
        // Taken before the age check, so an old parcel that was delivered counts too.
        // clearDelivered() ignores age as well, which keeps `hasDelivered` in step with what it
        // would remove.
        delivered = delivered || (known && stageOf(*status) == ParcelStage::delivered);
        std::string line;
        // Asks the sources' own rule about this one parcel by encoding it as a list of one: if it
        // doesn't come back, it is no longer tracked and its lookup is left out of the line.
        if (helpers::ParcelEntry::tracked(helpers::ParcelEntry::encode({entry}), day, clock_.calendar()).size() != 1) {
            line = content::L("Not followed any more: added over 60 days ago");
        } else {
            std::vector<std::string> parts;
            // The carrier the lookup found wins over the one stored with the parcel. When neither
            // gives a name, the line starts with the stage.
            if (const auto carrier = known && status->carrier ? status->carrier : helpers::ParcelCarrier::nameOf(entry.carrier))
                parts.push_back(*carrier);
            if (!known) parts.push_back(content::L("Checking soon"));
            if (known) parts.push_back(content::L(stageLabel(stageOf(*status))));
            if (known && status->stale) parts.push_back(content::L("Last known"));
            line = joined(parts);
        }
        // `id` is what remove() expects back. The title puts the name first when there is one, as
        // in "Ann · 12345678", and is the bare number otherwise.
        rows.append(QVariantMap{{"id", qUtf8(entry.id.text())},
                                {"title", qUtf8(entry.who ? *entry.who + " · " + entry.number : entry.number)},
                                {"number", qUtf8(entry.number)},
                                {"status", qUtf8(line)}});
    }
    // The allowance is kept by month, named by the first seven characters of the day: a day
    // written 2025-03-14 gives 2025-03.
    const auto left = household_.settings().parcelAllowance.left(std::string_view(day).substr(0, 7));
    // `full` counts every stored entry, so a parcel too old to be tracked still takes a place
    // until it is removed. `limitNote` is filled in either case: the list's limit when full, the
    // month's otherwise.
    return {{"rows", rows},
            {"hasDelivered", delivered},
            {"full", entries.size() >= helpers::ParcelEntry::limit},
            {"left", static_cast<int>(left)},
            {"leftNote", qUtf8(content::L("Only the tracking number and the carrier go to the service. You can follow up to {most} new parcels a month; {left} left this month.",
                                          {{"most", content::LN(helpers::ParcelAllowance::monthlyLimit)}, {"left", content::LN(left)}}))},
            {"limitNote", qUtf8(entries.size() >= helpers::ParcelEntry::limit ? limitNote() : monthNote())},
            {"online", online_.online()}};
}

// The empty value of the first choice is the one add() turns into "no carrier given".
QVariantList ParcelsModel::carriers() const {
    QVariantList out{QVariantMap{{"value", QString()}, {"label", qUtf8(content::L("Work it out"))}}};
    for (const auto& carrier : helpers::ParcelCarrier::all())
        out.append(QVariantMap{{"value", qUtf8(carrier.id)}, {"label", qUtf8(carrier.name)}});
    return out;
}

// All the checks are made by ParcelEntry::adding, which gets the current entries and allowance and
// answers with new ones. Empty carrier and name fields are passed as absent, not as empty text.
QString ParcelsModel::add(const QString& number, const QString& carrier, const QString& who) {
    const auto prefs = household_.preferences();
    const auto added = helpers::ParcelEntry::adding(stdUtf8(number), carrier.isEmpty() ? std::nullopt : std::optional(stdUtf8(carrier)),
                                                    who.isEmpty() ? std::nullopt : std::optional(stdUtf8(who)), today(),
                                                    entriesIn(household_.helperCatalog(), prefs), household_.settings().parcelAllowance, surroundings_.newId());
    // Each problem returns its words here, before anything is written, so a refused number uses up
    // none of the allowance.
    if (!added) {
        switch (added.error()) {
        case helpers::ParcelEntry::Problem::notANumber:
            return qUtf8(content::L("That doesn't look like a tracking number. It has 8 to 36 letters and digits."));
        case helpers::ParcelEntry::Problem::alreadyFollowed: return qUtf8(content::L("You're already following that one."));
        case helpers::ParcelEntry::Problem::listFull: return qUtf8(limitNote());
        case helpers::ParcelEntry::Problem::monthFull: return qUtf8(monthNote());
        }
    }
    // Newest first: the new parcel leads the list.
    auto entries = added->entries;
    // Moves the last entry to the front and keeps the others in order: [a, b, new] becomes [new,
    // a, b]. This relies on adding() putting the new parcel last.
    std::ranges::rotate(entries, entries.end() - 1);
    // The allowance is written before the list because store() sends the signals: a view that
    // reads page() then already sees the lower `left`.
    app::AppSettings settings = household_.settings();
    settings.parcelAllowance = added->allowance;
    changes_.setSettings(std::move(settings));
    store(saving(household_.helperCatalog(), prefs, entries));
    return {};
}

void ParcelsModel::remove(const QString& id) {
    const auto prefs = household_.preferences();
    auto entries = entriesIn(household_.helperCatalog(), prefs);
    // An id that matches nothing ends here, with no write and no signal. A removal leaves
    // parcelAllowance alone, so it frees a place in the list but not one of the month's.
    if (std::erase_if(entries, [&](const auto& entry) { return entry.id.text() == stdUtf8(id); }) == 0) return;
    store(saving(household_.helperCatalog(), prefs, entries));
}

void ParcelsModel::clearDelivered() {
    const auto prefs = household_.preferences();
    const auto statuses = lookups();
    auto entries = entriesIn(household_.helperCatalog(), prefs);
    // A parcel without a lookup stays, as nothing says it has arrived. The list is stored and
    // signalled even when none was removed.
    std::erase_if(entries, [&](const auto& entry) {
        const auto status = std::ranges::find(statuses, entry.number, &signals::ParcelStatus::number);
        return status != statuses.end() && stageOf(*status) == ParcelStage::delivered;
    });
    store(saving(household_.helperCatalog(), prefs, entries));
}

} // namespace kobble::ui

#include "moc_ParcelsModel.cpp"
