#include "ui/helpers/HelperSettingsModel.hpp"

#include "ui/kit/Utf8.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/calendar/ReminderItem.hpp"
#include "ui/helpers/HelperSettingChange.hpp"
#include "ui/helpers/OptionEdits.hpp"
#include "ui/home/cards/HomeText.hpp"
#include "ui/settings/Snippets.hpp"

#include <algorithm>
#include <array>

namespace kobble::ui {

namespace {

using Kind = content::HelperOptionDefinition::Kind;
using helpers::DeliveryStyle;

// The calendars or lists the sources read, each once, in the order they first come.
void addOnce(std::vector<std::pair<std::string, std::string>>& items, const std::string& id, const std::string& title) {
    if (id.empty() || std::ranges::find(items, id, &std::pair<std::string, std::string>::first) != items.end()) return;
    items.emplace_back(id, title.empty() ? id : title);
}

// Options that have editors of their own, never the generic list.
bool ownEditor(const std::string& key) {
    static constexpr std::array<std::string_view, 5> keys{"scores.teams", "scores.games", "flight.trips",
                                                          "parcel.parcels", "status.services"};
    return std::ranges::find(keys, key) != keys.end();
}

bool defines(const content::HelperDefinition& helper, std::string_view id) {
    return std::ranges::find(helper.options, id, &content::HelperOptionDefinition::id) != helper.options.end();
}

QVariantMap chip(const std::string& value, const std::string& label, bool selected) {
    return {{"value", qUtf8(value)}, {"label", qUtf8(label)}, {"selected", selected}};
}

QVariantList chips(const std::vector<std::string>& values, const std::function<bool(const std::string&)>& selected) {
    QVariantList list;
    for (const auto& value : values) list.append(chip(value, content::L(value), selected(value)));
    return list;
}

QVariantMap coloured(const std::string& text, std::string_view fill, std::string_view ink) {
    return {{"text", qUtf8(text)}, {"fill", qUtf8(std::string(fill))}, {"ink", qUtf8(std::string(ink))}};
}

// The lines that feed the finished-commands helper: the hook `kobble shell-hook` prints, loaded
// by the user's shell.
QVariantList snippets() {
    QVariantList list;
    for (const Snippet& snippet : shellSnippets()) list.append(QVariantMap{{"caption", qUtf8(snippet.caption)}, {"text", qUtf8(snippet.text)}});
    return list;
}

} // namespace

HelperSettingsModel::HelperSettingsModel(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), clock_(doors.clock), online_(doors.online),
      desktop_(doors.desktop), windows_(doors.windows), surroundings_(surroundings) {}

void HelperSettingsModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QString HelperSettingsModel::text(const QString& english) const { return qUtf8(content::L(stdUtf8(english))); }

const content::HelperDefinition* HelperSettingsModel::helper(const QString& id) const {
    return household_.helperCatalog().helper(stdUtf8(id));
}

const content::HelperOptionDefinition* HelperSettingsModel::option(const content::HelperDefinition& helper,
                                                                    const QString& id) const {
    const auto found = std::ranges::find(helper.options, stdUtf8(id), &content::HelperOptionDefinition::id);
    return found == helper.options.end() ? nullptr : &*found;
}

void HelperSettingsModel::store(const std::string& helperId, const std::function<void(helpers::HelperSetting&)>& change) {
    changeHelperSetting(household_, changes_, helperId, change);
    refresh();
}

void HelperSettingsModel::setOption(const std::string& helperId, const std::string& optionId, std::optional<std::string> value) {
    store(helperId, [&](helpers::HelperSetting& setting) {
        if (value)
            setting.options[optionId] = *value;
        else
            setting.options.erase(optionId);
    });
}

QVariantMap HelperSettingsModel::editor(const content::HelperDefinition& helper, const content::HelperOptionDefinition& option,
                                        const helpers::HelperSetting& setting) const {
    const helpers::HelperOptions values(helper, setting.options);
    const std::string& id = option.id;
    QVariantMap editor{{"id", qUtf8(id)},
                       {"label", qUtf8(content::L(option.label))},
                       {"kind", qUtf8(std::string(core::enumId(option.kind)))},
                       {"isDefault", !setting.options.contains(id)},
                       {"hint", option.hint ? qUtf8(content::L(*option.hint)) : QString()}};
    switch (option.kind) {
    case Kind::one:
        editor["chips"] = chips(option.options.value_or(std::vector<std::string>{}),
                                [&](const std::string& value) { return values.string(id) == value; });
        break;
    case Kind::multi: {
        const auto picked = values.list(id);
        const auto isPicked = [&](const std::string& value) { return std::ranges::find(picked, value) != picked.end(); };
        if (option.sections) {
            QVariantList sections;
            for (const auto& section : optionEdits::ordered(*option.sections, surroundings_.country()))
                sections.append(QVariantMap{{"name", qUtf8(content::L(section.name))}, {"chips", chips(section.options, isPicked)}});
            editor["sections"] = sections;
        } else {
            editor["chips"] = chips(option.options.value_or(std::vector<std::string>{}), isPicked);
        }
        break;
    }
    case Kind::toggle:
        editor["on"] = values.boolean(id);
        editor["title"] = qUtf8(content::L(option.hint.value_or(option.label)));
        break;
    case Kind::time: {
        const auto [hour, minute] = optionEdits::clockOf(values.string(id));
        editor["hour"] = hour;
        editor["minute"] = minute;
        break;
    }
    case Kind::text:
        editor["text"] = qUtf8(values.string(id));
        break;
    case Kind::apps: {
        QVariantList apps;
        for (const auto& app : values.list(id)) apps.append(QVariantMap{{"id", qUtf8(app)}, {"name", qUtf8(surroundings_.appName(app))}});
        editor["apps"] = apps;
        break;
    }
    case Kind::calendars:
    case Kind::reminderLists: {
        const auto selection = values.selection(id);
        QVariantList items;
        for (const auto& [item, title] : sources(option))
            items.append(QVariantMap{{"id", qUtf8(item)}, {"title", qUtf8(title)}, {"on", !selection || selection->contains(item)}});
        editor["items"] = items;
        editor["all"] = !selection.has_value();
        editor["empty"] = qUtf8(content::L(option.kind == Kind::calendars ? "Allow Calendar access to choose calendars."
                                                                          : "Allow Reminders access to choose lists."));
        break;
    }
    case Kind::people: {
        QVariantList people;
        for (const auto& entry : values.list(id)) {
            const auto [name, zone] = optionEdits::personShown(entry);
            people.append(QVariantMap{{"entry", qUtf8(entry)}, {"name", qUtf8(name)}, {"zone", qUtf8(zone)}});
        }
        editor["people"] = people;
        break;
    }
    case Kind::folder: {
        // The model keeps the watched folder's name under "folder", whatever the option's id.
        const std::string folder = values.string("folder");
        editor["folder"] = qUtf8(folder.empty() ? content::L("Not set") : folder);
        break;
    }
    default:
        break;
    }
    return editor;
}

QVariantMap HelperSettingsModel::who(const content::HelperDefinition& helper, const helpers::HelperSetting& setting) const {
    const std::optional<std::string> highlighted = setting.pet ? setting.pet : surroundings_.previewPet(helper);
    QVariantList offered;
    for (const Pet& pet : surroundings_.pets()) {
        if (pet.onVacation) continue;
        if (offered.size() == 5) break;
        offered.append(QVariantMap{{"id", qUtf8(pet.id)}, {"name", qUtf8(pet.name)}, {"selected", highlighted == pet.id}});
    }
    return {{"title", qUtf8(content::L(helper.id == "time" ? "Who flies it" : "Who tells you"))},
            {"isDefault", !setting.pet.has_value()},
            {"pets", offered}};
}

QVariantMap HelperSettingsModel::options(const QString& helperId) const {
    const content::HelperDefinition* found = helper(helperId);
    if (!found) return {{"found", false}};
    const content::HelperDefinition& h = *found;
    const helpers::HelperPreferences preferences = household_.preferences();
    const helpers::HelperSetting setting = preferences.setting(h.id);
    const bool soon = h.isComingSoon();

    std::vector<helperPreview::NamedPet> named;
    for (const Pet& pet : surroundings_.pets()) named.push_back({pet.id, pet.name, pet.templateId});
    // The pet "Who tells you" shows chosen: the user's, else the one that would come now.
    const std::string name =
        helperPreview::petName(h, setting.pet ? setting.pet : surroundings_.previewPet(h), named, household_.content().zida);

    QVariantList editors;
    if (!soon) {
        for (const auto& option : h.options) {
            if (ownEditor(h.id + "." + option.id)) continue;
            if (h.id == "flight" && option.id == "flights") {
                const auto stored = setting.options.find("flights");
                if (stored == setting.options.end() || stored->second.empty()) continue;
            }
            editors.append(editor(h, option, setting));
        }
    }
    QVariantList styles;
    for (const DeliveryStyle style : {DeliveryStyle::peek, DeliveryStyle::walkIn, DeliveryStyle::runIn, DeliveryStyle::banner,
                                      DeliveryStyle::call})
        styles.append(chip(std::string(core::enumId(style)), helpers::label(style), setting.delivery == style));

    return {
        {"found", true},
        {"id", qUtf8(h.id)},
        {"name", qUtf8(h.name)},
        {"uses", qUtf8(h.needs ? content::L("Uses: {needs}", {{"needs", content::L(*h.needs)}}) : content::L("Nothing extra"))},
        {"on", preferences.isOn(h)},
        {"comingSoon", soon},
        {"changed", preferences.isChanged(h)},
        {"preview", qUtf8(helperPreview::sentence(h, helpers::HelperRules::declared(h.id),
                                                  helpers::HelperOptions(h, setting.options), name, calendar()))},
        {"trigger", qUtf8(h.trigger)},
        {"options", editors},
        {"showWho", !soon},
        {"showHow", !soon && !defines(h, "how")},
        {"showSound", !soon && !defines(h, "sound")},
        {"who", who(h, setting)},
        {"how", QVariantMap{{"isDefault", !setting.delivery.has_value()}, {"chips", styles}}},
        {"sound", QVariantMap{{"isDefault", !setting.sound.has_value()}, {"on", setting.sound.value_or(false)}}},
        {"snippets", h.id == "cmd" ? snippets() : QVariantList()},
    };
}

QVariantMap HelperSettingsModel::catalogue(const QString& group) const {
    const content::HelperCatalog& catalog = household_.helperCatalog();
    QVariantList groups;
    std::string summary = group == "everyone" ? content::L("On for everyone, whatever they pick") : "";
    for (const auto& g : catalog.groups) {
        groups.append(QVariantMap{{"id", qUtf8(g.id)}, {"name", qUtf8(g.name)}, {"count", g.count}, {"selected", qUtf8(g.id) == group}});
        if (summary.empty() && qUtf8(g.id) == group) summary = g.summary;
    }
    QVariantList cards;
    for (const auto& h : catalog.helpersIn(stdUtf8(group))) {
        const QVariantMap status = h.isComingSoon() ? coloured(content::L("Coming soon"), "#FFF1E0", "#7A3E0A")
                                   : h.defaultOn    ? coloured(content::L("On by default"), "#DDF4F1", "#0B5A54")
                                                    : coloured(content::L("Off by default"), "#F1EEF4", "#4A4552");
        const QVariantMap need = h.needs ? coloured(content::L("Needs: {need}", {{"need", content::L(*h.needs)}}), "#FFF1E0", "#7A3E0A")
                                         : coloured(content::L("No permission"), "#F1EEF4", "#4A4552");
        cards.append(QVariantMap{{"id", qUtf8(h.id)}, {"name", qUtf8(h.name)}, {"text", qUtf8(h.boardWhat.value_or(h.what))},
                                 {"status", status}, {"need", need}});
    }
    const std::string lead = content::L("{count} ways pets help. Everyone gets the basics, and what you pick at setup turns on the "
                                        "rest. All of it can be changed.",
                                        {{"count", content::LN(catalog.availableCount())}});
    return {{"lead", qUtf8(lead)}, {"groups", groups}, {"summary", qUtf8(summary)}, {"cards", cards}};
}

QStringList HelperSettingsModel::zones() const {
    QStringList list;
    for (const auto& zone : surroundings_.zones()) list.append(qUtf8(zone));
    return list;
}

void HelperSettingsModel::setHelper(const QString& helperId, bool on) {
    surroundings_.setHelper(stdUtf8(helperId), on);
    refresh();
}

void HelperSettingsModel::resetHelper(const QString& helperId) {
    helpers::HelperPreferences preferences = household_.preferences();
    preferences.helpers.erase(stdUtf8(helperId));
    changes_.setPreferences(std::move(preferences));
    refresh();
}

void HelperSettingsModel::done(const QString& helperId) { windows_.close("helper-" + stdUtf8(helperId)); }

void HelperSettingsModel::openOptions(const QString& helperId) { windows_.open(app::windows::HelperOptions{stdUtf8(helperId)}); }

void HelperSettingsModel::chooseOne(const QString& helperId, const QString& optionId, const QString& value) {
    const auto* h = helper(helperId);
    const auto* o = h ? option(*h, optionId) : nullptr;
    if (o) setOption(h->id, o->id, optionEdits::chosen(*o, stdUtf8(value)));
}

void HelperSettingsModel::switchOption(const QString& helperId, const QString& optionId, bool on) {
    const auto* h = helper(helperId);
    const auto* o = h ? option(*h, optionId) : nullptr;
    if (o) setOption(h->id, o->id, optionEdits::switched(*o, on));
}

void HelperSettingsModel::toggleChoice(const QString& helperId, const QString& optionId, const QString& value) {
    const auto* h = helper(helperId);
    const auto* o = h ? option(*h, optionId) : nullptr;
    if (!o) return;
    const helpers::HelperOptions values(*h, household_.preferences().setting(h->id).options);
    setOption(h->id, o->id, optionEdits::toggledChoice(*o, values.list(o->id), stdUtf8(value)));
}

void HelperSettingsModel::setText(const QString& helperId, const QString& optionId, const QString& text) {
    if (helper(helperId)) setOption(stdUtf8(helperId), stdUtf8(optionId), stdUtf8(text));
}

void HelperSettingsModel::setTime(const QString& helperId, const QString& optionId, int hour, int minute) {
    if (!helper(helperId)) return;
    setOption(stdUtf8(helperId), stdUtf8(optionId), optionEdits::timeText(hour, minute));
}

void HelperSettingsModel::resetOption(const QString& helperId, const QString& optionId) {
    setOption(stdUtf8(helperId), stdUtf8(optionId), std::nullopt);
}

bool HelperSettingsModel::addPerson(const QString& helperId, const QString& optionId, const QString& name, const QString& zone) {
    const auto* h = helper(helperId);
    if (!h) return false;
    const helpers::HelperOptions values(*h, household_.preferences().setting(h->id).options);
    const auto added = optionEdits::personAdded(values.list(stdUtf8(optionId)), stdUtf8(name), stdUtf8(zone));
    if (!added) return false;
    setOption(h->id, stdUtf8(optionId), added);
    return true;
}

void HelperSettingsModel::removeEntry(const QString& helperId, const QString& optionId, const QString& entry) {
    const auto* h = helper(helperId);
    if (!h) return;
    const helpers::HelperOptions values(*h, household_.preferences().setting(h->id).options);
    setOption(h->id, stdUtf8(optionId), optionEdits::removed(values.list(stdUtf8(optionId)), stdUtf8(entry)));
}

std::vector<std::pair<std::string, std::string>> HelperSettingsModel::sources(const content::HelperOptionDefinition& option) const {
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    std::vector<std::pair<std::string, std::string>> items;
    if (option.kind == Kind::calendars) {
        for (const auto& event : snapshot.events) addOnce(items, event.calendarID, event.calendarTitle);
    } else {
        for (const auto& reminder : snapshot.reminders) addOnce(items, reminder.listID, reminder.listTitle);
    }
    return items;
}

helperPreview::CalendarReads HelperSettingsModel::calendar() const {
    return {.events = desktop_.snapshot().events,
            .now = clock_.now(),
            .timeOfDay = [this](core::Date date) { return surroundings_.timeAt(date); },
            .listed = [](const std::vector<std::string>& items) { return listed(items); }};
}

std::vector<std::string> HelperSettingsModel::sourceIds(const content::HelperOptionDefinition& option) const {
    std::vector<std::string> ids;
    for (const auto& [id, title] : sources(option)) ids.push_back(id);
    return ids;
}

optionEdits::Selection HelperSettingsModel::defaultSelection(const content::HelperDefinition& helper,
                                                             const content::HelperOptionDefinition& option) {
    return helpers::HelperOptions(helper, {}).selection(option.id);
}

void HelperSettingsModel::switchAllSources(const QString& helperId, const QString& optionId, bool on) {
    const auto* h = helper(helperId);
    const auto* o = h ? option(*h, optionId) : nullptr;
    if (o) setOption(h->id, o->id, optionEdits::allSwitched(on, sourceIds(*o), defaultSelection(*h, *o)));
}

void HelperSettingsModel::switchSource(const QString& helperId, const QString& optionId, const QString& id, bool on) {
    const auto* h = helper(helperId);
    const auto* o = h ? option(*h, optionId) : nullptr;
    if (!o) return;
    const helpers::HelperOptions values(*h, household_.preferences().setting(h->id).options);
    setOption(h->id, o->id,
              optionEdits::itemSwitched(values.selection(o->id), sourceIds(*o), stdUtf8(id), on, defaultSelection(*h, *o)));
}

void HelperSettingsModel::addApps(const QString& helperId, const QString& optionId) {
    surroundings_.chooseApps([this, helperId, optionId](std::vector<std::string> chosen) {
        const auto* h = helper(helperId);
        if (!h || chosen.empty()) return;
        const helpers::HelperOptions values(*h, household_.preferences().setting(h->id).options);
        setOption(h->id, stdUtf8(optionId), optionEdits::appsAdded(values.list(stdUtf8(optionId)), chosen));
    });
}

void HelperSettingsModel::choosePet(const QString& helperId, const QString& petId) {
    store(stdUtf8(helperId), [&](helpers::HelperSetting& setting) { setting.pet = stdUtf8(petId); });
}

void HelperSettingsModel::chooseStyle(const QString& helperId, const QString& style) {
    const auto chosen = core::enumFromId<DeliveryStyle>(stdUtf8(style));
    if (chosen) store(stdUtf8(helperId), [&](helpers::HelperSetting& setting) { setting.delivery = chosen; });
}

void HelperSettingsModel::setSound(const QString& helperId, bool on) {
    store(stdUtf8(helperId), [&](helpers::HelperSetting& setting) { setting.sound = on; });
}

void HelperSettingsModel::resetChoice(const QString& helperId, const QString& what) {
    store(stdUtf8(helperId), [&](helpers::HelperSetting& setting) {
        if (what == "pet") setting.pet.reset();
        if (what == "delivery") setting.delivery.reset();
        if (what == "sound") setting.sound.reset();
    });
}

} // namespace kobble::ui

#include "moc_HelperSettingsModel.cpp"
