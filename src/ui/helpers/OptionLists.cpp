/*
 * Serves the editor of a helper's list option: it reads the stored text into entries, describes
 * them as maps for the interface, and applies adding, removing and undoing. No list is kept
 * between calls; each one opens it anew from the preferences, and a change lasts only once `store`
 * has written it back and emitted `changed`. Adding and removing return a notice that carries what
 * `undo` needs, so the caller has to hand that same notice back. Between calls the class itself
 * remembers no past change, only a running number for its notices.
 */
#include "ui/helpers/OptionLists.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Url.hpp"
#include "helpers/lists/ListReaders.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/HelperSettingChange.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace kobble::ui {

namespace {

using helpers::ListFormat;
using ProblemKind = helpers::ListProblemKind;

// The documentation example the placeholders and problems name.
constexpr std::string_view exampleSite = "https://example.org";

std::string number(int n) { return std::to_string(n); }

// The currency's name in the user's language; its code when the language has none.
std::string currencyName(const std::string& code) {
    // Has to stay alive during the call below, which reads the code from this string's own
    // terminated buffer.
    icu::UnicodeString iso = icu::UnicodeString::fromUTF8(code);
    UErrorCode status = U_ZERO_ERROR;
    UBool choice = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(iso.getTerminatedBuffer(), icu::Locale::getDefault().getName(), UCURR_LONG_NAME,
                                      &choice, &length, &status);
    // A warning is no failure to ICU: when it falls back to another language or to the code
    // itself, that text is still used.
    if (U_FAILURE(status) || !name) return code;
    std::string out;
    icu::UnicodeString(name, length).toUTF8String(out);
    return out;
}

std::string limitReason(ListFormat format) {
    return content::L("That's the most this list takes ({n}). Remove one to add another.", {{"n", number(helpers::limit(format))}});
}

std::string symbolOf(const helpers::ListEntry& entry, ListFormat format) {
    switch (format) {
    // A site entry is either a web address or a bare server and port; the "://" tells them apart,
    // here and in `note`.
    case ListFormat::sites: return entry.value.find("://") != std::string::npos ? "globe" : "network";
    case ListFormat::feeds:
    case ListFormat::links: return "dot.radiowaves.left.and.right";
    case ListFormat::countdowns: return "calendar.day.timeline.left";
    case ListFormat::checkins: return "clock";
    case ListFormat::rates: return "dollarsign.arrow.circlepath";
    case ListFormat::flights: return "paperplane";
    case ListFormat::words: return "doc.text";
    case ListFormat::times: return "clock";
    }
    // Reached only by a value outside the named formats. With no default case above, the compiler
    // can point out a format that was added but not handled.
    return "doc.text";
}

// How the editor looks for one format. The texts are still untranslated: `list` and `add` pass
// them through `content::L` when they use them.
struct FormatFace {
    // Tells the interface which input boxes to show; `list` passes it on as it is.
    const char* fields;
    const char* empty;
    const char* added; // the added notice's detail; none when empty
    bool showsCount;
};

FormatFace faceOf(ListFormat format) {
    switch (format) {
    case ListFormat::sites:
        return {"nameValue", content::LK("No sites or servers yet. Add one below."),
                content::LK("It's checked from now on."), true};
    case ListFormat::feeds:
        return {"nameValue", content::LK("No feeds yet. Add one below."),
                content::LK(
                    "It's read every half hour. The first time, it only remembers what is already there."),
                true};
    case ListFormat::links:
        return {"value", content::LK("No feeds of your own yet. Add one below."), "", false};
    case ListFormat::countdowns:
        return {"nameDay", content::LK("No countdowns yet. Add one below."), "", false};
    case ListFormat::checkins:
        return {"nameTime", content::LK("No check-ins yet. Add one below."), "", false};
    case ListFormat::rates:
        return {"rates", content::LK("No currencies yet. Pick two below."),
                content::LK("You'll see it in the next rates card."), true};
    case ListFormat::flights:
        return {"none", content::LK("None."), "", false};
    case ListFormat::words:
        return {"value", content::LK("No words. Add one below."), "", false};
    case ListFormat::times:
        return {"value", content::LK("No times. Add one below."), "", false};
    }
    return {"none", "", "", false};
}

std::string valuePlaceholder(ListFormat format) {
    switch (format) {
    case ListFormat::sites: return content::L("{site} or 192.168.1.20:5000", {{"site", std::string(exampleSite)}});
    case ListFormat::feeds: return content::L("Feed, GitHub project or YouTube channel address");
    case ListFormat::links: return std::string(exampleSite) + "/feed.xml";
    case ListFormat::words: return content::L("Add a word");
    case ListFormat::times: return content::L("A time, like 07:30");
    // The remaining formats have no free text box for a value, so they need no placeholder.
    default: return {};
    }
}

// A list option that names no format it knows, or none, is a list of words.
ListFormat formatOf(const content::HelperOptionDefinition& option) {
    const auto named = option.format ? core::enumFromId<ListFormat>(*option.format) : std::nullopt;
    return named.value_or(ListFormat::words);
}

// A web address's host and, when it says more than "/", its path.
std::optional<std::string> hostAndPath(std::string_view value) {
    const auto url = core::Url::read(value);
    if (!url || url->host.empty()) return std::nullopt;
    return url->path.size() >= 2 ? url->host + url->path : url->host;
}

} // namespace

// A list as read for one call. Editing it changes nothing stored until it is given to `store`.
struct OptionLists::Opened {
    helpers::OptionList list;
    ListFormat format;
};

OptionLists::OptionLists(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), clock_(doors.clock), surroundings_(surroundings) {}

// Turns a problem into a translated title and, where there is advice to give, a detail. `add` uses
// it for refused input and `list` for stored entries that have a problem, so the wording has to
// suit both. The format matters where one kind of problem calls for different advice.
std::pair<std::string, std::optional<std::string>> OptionLists::words(const helpers::ListProblem& problem, ListFormat format) {
    using Words = std::pair<std::string, std::optional<std::string>>;
    // Takes the title untranslated but the detail already translated, since some details have
    // values filled in. `text` below translates the plain ones.
    const auto said = [](const char* title, std::optional<std::string> detail = std::nullopt) {
        return Words{content::L(title), std::move(detail)};
    };
    const auto text = [](const char* detail) { return std::optional(content::L(detail)); };
    switch (problem.kind) {
    case ProblemKind::full: return said("The list is full", limitReason(format));
    case ProblemKind::empty: return said("Nothing to add yet", text("Fill in the box first."));
    case ProblemKind::notAnAddress:
        if (format == ListFormat::sites)
            return said("That isn't an address I can check",
                        content::L("Use a web address like {site}, or a server and port like 192.168.1.20:5000.", {{"site", std::string(exampleSite)}}));
        if (format == ListFormat::links)
            return said("That isn't a feed address", content::L("Use an https address, like {feed}.", {{"feed", std::string(exampleSite) + "/feed.xml"}}));
        return said("That isn't an address I can read", text("Use the feed's web address (https), a GitHub project or a YouTube channel address."));
    case ProblemKind::needsPort: return said("Add a port", text("Like 203.0.113.5:443."));
    case ProblemKind::badPort: return said("That port isn't right", text("A port is a number from 1 to 65535."));
    case ProblemKind::plainHTTP:
        if (format == ListFormat::sites) return said("Only https works out on the internet", text("http is for an address on your own network."));
        return said("Only https addresses are read");
    case ProblemKind::needsChannelID:
        return said("Use the channel's own address", text("For YouTube, use the address that has /channel/ in it, or its feed link."));
    case ProblemKind::badName:
        if (format == ListFormat::sites || format == ListFormat::feeds)
            return said("That name won't work", text("Keep it under 40 letters, without =, : or / in it."));
        return said("That name won't work", text("Keep it under 40 letters, with no dates or times in it."));
    case ProblemKind::duplicate: return said("That's already in the list");
    case ProblemKind::noDate: return said("Pick a day");
    case ProblemKind::pastDate:
        if (format == ListFormat::flights) return said("That flight has already landed", text("Pick a day that hasn't passed."));
        return said("That day has passed", text("Pick a day from today on."));
    case ProblemKind::noTime:
        if (format == ListFormat::times) return said("That isn't a time", text("Type it like 07:30, from 00:00 to 23:59."));
        return said("Pick a time");
    case ProblemKind::badFlightNumber: return said("That isn't a flight number", text("An airline code and a number, like KQ 101."));
    case ProblemKind::badCurrency: return said("Pick two currencies");
    case ProblemKind::sameCurrency: return said("Pick two different currencies");
    case ProblemKind::badWord: return said("One word or phrase at a time", text("No commas, and up to 40 letters."));
    // Leaves the switch for the general answer at the end, which also catches a kind that has no
    // case.
    case ProblemKind::unreadable: break;
    }
    return said("Can't read this", text("Remove it to clear it."));
}

// None when the helper is unknown, the option is missing or the option is not a list. The public
// methods turn that into an empty result, and the changing ones store nothing.
std::optional<OptionLists::Opened> OptionLists::open(const QString& helperId, const QString& optionId) const {
    const content::HelperDefinition* helper = household_.helperCatalog().helper(stdUtf8(helperId));
    if (!helper) return std::nullopt;
    const std::string id = stdUtf8(optionId);
    const auto option = std::ranges::find(helper->options, id, &content::HelperOptionDefinition::id);
    if (option == helper->options.end() || option->kind != content::HelperOptionDefinition::Kind::list)
        return std::nullopt;
    const ListFormat format = formatOf(*option);
    const helpers::HelperOptions values(*helper, household_.preferences().setting(helper->id).options);
    // The current time goes in at every opening, so the same stored text is judged against the
    // present moment, not against the day it was written.
    return Opened{
        helpers::OptionList(values.string(id), format, clock_.now(), clock_.calendar(), surroundings_.readers()),
        format};
}

std::string OptionLists::title(const helpers::ListEntry& entry, ListFormat format) const {
    switch (format) {
    case ListFormat::sites:
    case ListFormat::feeds:
        if (entry.name) return *entry.name;
        // An entry without a name is called by its address, shortened to host and path. An
        // unreadable one, or one that gives no host, shows its value unchanged.
        return (entry.isReadable() ? hostAndPath(entry.value) : std::nullopt).value_or(entry.value);
    case ListFormat::links: {
        const auto url = core::Url::read(entry.value);
        // The host is enough here, because `subtitle` gives the full address.
        return url && !url->host.empty() ? url->host : entry.value;
    }
    case ListFormat::countdowns:
    case ListFormat::checkins: return entry.name.value_or(entry.line);
    case ListFormat::rates:
    case ListFormat::flights:
    case ListFormat::words:
    // An unreadable entry is shown as the line it was stored as, so that the user can recognise
    // and remove it.
    case ListFormat::times: return entry.isReadable() ? entry.value : entry.line;
    }
    return entry.value;
}

std::optional<std::string> OptionLists::subtitle(const helpers::ListEntry& entry, ListFormat format) const {
    // The row of an unreadable entry explains itself through its status text, so there is no
    // second line.
    if (!entry.isReadable()) return std::nullopt;
    switch (format) {
    case ListFormat::sites:
    case ListFormat::feeds:
        // With a name as the title, the address goes below it. Without one the title already is
        // the address, and repeating it would add nothing.
        if (entry.name) return entry.value;
        return std::nullopt;
    case ListFormat::links: return entry.value;
    case ListFormat::countdowns:
    case ListFormat::flights:
        if (entry.date) return surroundings_.dateText(*entry.date);
        return std::nullopt;
    case ListFormat::checkins:
        // Minutes since midnight split into hour and minute: 450 gives 7 and 30.
        if (entry.minuteOfDay) return surroundings_.timeOfDay(*entry.minuteOfDay / 60, *entry.minuteOfDay % 60);
        return std::nullopt;
    case ListFormat::rates: {
        const auto space = entry.id.find(' ');
        // The id has to be two codes with exactly one space between them. "USD KES" splits at
        // position 3 into USD and KES; no space, or a second one, gives no subtitle.
        if (space == std::string::npos || entry.id.find(' ', space + 1) != std::string::npos) return std::nullopt;
        return content::L("{from} to {to}", {{"from", currencyName(entry.id.substr(0, space))},
                                             {"to", currencyName(entry.id.substr(space + 1))}});
    }
    case ListFormat::words:
    case ListFormat::times: return std::nullopt;
    }
    return std::nullopt;
}

// Describes the whole editor in one map: the rows, the limit, and the texts and boxes for this
// format. An option that cannot be opened gives an empty map.
QVariantMap OptionLists::list(const QString& helperId, const QString& optionId) const {
    const auto opened = open(helperId, optionId);
    if (!opened) return {};
    const auto& [list, format] = *opened;
    const int cap = helpers::limit(format);
    // The ids of the entries that are over the limit. They stay in the list and are marked as
    // waiting below.
    const auto waiting = list.waiting(cap);
    QVariantList rows;
    for (const helpers::ListEntry& entry : list.entries) {
        QVariantMap row{{"id", qUtf8(entry.id)},
                        {"title", qUtf8(title(entry, format))},
                        {"subtitle", qUtf8(subtitle(entry, format).value_or(""))},
                        {"symbol", qUtf8(symbolOf(entry, format))},
                        {"status", "ok"},
                        {"actions", QVariantList{}}};
        // A problem goes before waiting, so a row has one status only.
        if (entry.problem) {
            const auto [said, detail] = words(*entry.problem, format);
            row["status"] = "problem";
            // Title and advice become one text, such as "That day has passed. Pick a day from
            // today on."; without advice the title stands alone.
            row["statusText"] = qUtf8(detail ? said + ". " + *detail : said);
        } else if (waiting.contains(entry.id)) {
            row["status"] = "waiting";
            row["statusText"] = qUtf8(content::L("Over the {n} this list takes, so this one waits.", {{"n", number(cap)}}));
        }
        rows.append(row);
    }
    const FormatFace face = faceOf(format);
    // These two formats ask for a name; the others label the box as optional.
    const bool named = format == ListFormat::countdowns || format == ListFormat::checkins;
    // Only readable entries count, and the number stops at the limit: with a limit of 10 and 12
    // readable entries it is 10, and the other two are waiting.
    const int used = std::min(cap, static_cast<int>(list.readable().size()));
    // Neither lookup is checked here, because `open` has already found this helper and this
    // option.
    const auto* option = &*std::ranges::find(household_.helperCatalog().helper(stdUtf8(helperId))->options, stdUtf8(optionId),
                                             &content::HelperOptionDefinition::id);
    return {{"format", qUtf8(core::enumId(format))},
            {"title", qUtf8(content::L(option->label))},
            {"rows", rows},
            {"limit", QVariantMap{{"used", used}, {"max", cap}, {"reason", qUtf8(limitReason(format))}, {"showsCount", face.showsCount}}},
            {"emptyText", qUtf8(content::L(face.empty))},
            {"chips", format == ListFormat::words || format == ListFormat::times},
            {"removeOnly", format == ListFormat::flights},
            {"fields", face.fields},
            {"namePlaceholder", qUtf8(content::L(named ? "Name" : "Name (optional)"))},
            {"nameLabel", qUtf8(content::L(named ? "Name" : "Name, optional"))},
            {"valuePlaceholder", qUtf8(valuePlaceholder(format))}};
}

// Builds the map the interface shows after a change. `highlight` is the id of the entry to point
// out, or empty. `undo` is what the `undo` method later reads back; an empty one gives a notice
// without an Undo choice.
QVariantMap OptionLists::notice(bool success, const std::string& title, const std::optional<std::string>& detail,
                                const std::string& highlight, QVariantMap undo) {
    QVariantMap outcome{{"kind", success ? "success" : "failure"}, {"title", qUtf8(title)}};
    if (detail) outcome["detail"] = qUtf8(*detail);
    // The number goes up with each notice, so two with the same words still have different ids.
    QVariantMap made{{"id", QString::number(++notices_)}, {"outcome", outcome}, {"highlight", qUtf8(highlight)}};
    made["choices"] = undo.isEmpty() ? QVariantList{} : QVariantList{QVariantMap{{"label", qUtf8(content::L("Undo"))}, {"primary", false}}};
    if (!undo.isEmpty()) made["undo"] = undo;
    return made;
}

// Writing back the default list as it reads is no change of the user's: the entry goes instead,
// so that the default applies again.
void OptionLists::store(const QString& helper, const QString& option, const helpers::OptionList& list) {
    // The helper and option must be ones that `open` has accepted, since the lookups below are
    // used unchecked. `add`, `remove` and `undo` call this only after opening the list.
    std::optional<std::string> text = list.stored();
    const content::HelperDefinition* definition = household_.helperCatalog().helper(stdUtf8(helper));
    const auto found =
        std::ranges::find(definition->options, stdUtf8(option), &content::HelperOptionDefinition::id);
    // The default text is read and written back the same way as the user's list, so the two are
    // compared in the same form and a mere difference in spelling does not count.
    const helpers::OptionList defaults(found->defaultValue.stringValue().value_or(""), list.format,
                                       clock_.now(), clock_.calendar(), surroundings_.readers());
    if (text == defaults.stored()) text.reset();
    // The function refers to the local `text` and moves out of it, so it can run only once and
    // only before `store` returns.
    changeHelperSetting(household_, changes_, stdUtf8(helper), [&, name = stdUtf8(option)](helpers::HelperSetting& setting) {
        if (text)
            setting.options[name] = std::move(*text);
        else
            setting.options.erase(name);
    });
    // Comes after the setting has been changed, so that a receiver calling `list` again reads the
    // new text.
    Q_EMIT changed();
}

QVariantMap OptionLists::add(const QString& helper, const QString& option, const QVariantMap& input) {
    auto opened = open(helper, option);
    // Flights can be removed here but not added, which `list` tells the interface with
    // "removeOnly".
    if (!opened || opened->format == ListFormat::flights) return {};
    auto& [list, format] = *opened;
    helpers::ListInput typed{.name = stdUtf8(input.value("name").toString()),
                             .value = stdUtf8(input.value("value").toString()),
                             .other = stdUtf8(input.value("other").toString())};
    // The interface sends milliseconds and the date takes seconds: 86400000 becomes 86400. The
    // day, like the time below, is set only when it was sent, so a missing one stays apart from a
    // zero.
    if (input.contains("day")) typed.date = core::Date::fromSeconds(input.value("day").toDouble() / 1000);
    if (input.contains("minuteOfDay")) typed.minuteOfDay = input.value("minuteOfDay").toInt();
    // Checked before anything is changed: a refused entry leaves both the list and the stored text
    // as they were.
    auto checked = list.check(typed, helpers::limit(format), clock_.now(), clock_.calendar(), surroundings_.readers());
    if (!checked) {
        const auto [said, detail] = words(checked.error(), format);
        QVariantMap refused = notice(false, said, detail, "", {});
        // The interface is told to return to the input only for a duplicate or a bad name.
        refused["refocus"] = checked.error().kind == ProblemKind::duplicate || checked.error().kind == ProblemKind::badName;
        return refused;
    }
    // The title and the id are taken now, because the entry is moved into the list below.
    const std::string shown = title(*checked, format);
    const std::string id = checked->id;
    list.append(std::move(*checked));
    store(helper, option, list);
    // Some formats have nothing to say after adding; their empty text becomes a notice without a
    // detail.
    const std::string added = faceOf(format).added;
    QVariantMap done = notice(true, content::L("Added {entry}", {{"entry", shown}}),
                              added.empty() ? std::nullopt : std::optional(content::L(added)), id,
                              {{"kind", "add"}, {"id", qUtf8(id)}});
    // Set only on success, so the caller can tell an added entry from a refusal, which is a notice
    // too.
    done["added"] = true;
    done["refocus"] = true;
    return done;
}

// Gives an invalid value, and stores nothing, when the list cannot be opened or has no such entry.
QVariant OptionLists::remove(const QString& helper, const QString& option, const QString& entry) {
    auto opened = open(helper, option);
    if (!opened) return {};
    auto& [list, format] = *opened;
    auto removed = list.remove(stdUtf8(entry));
    if (!removed) return {};
    store(helper, option, list);
    const auto& [gone, at] = *removed;
    // Once removed, the entry is no longer stored anywhere, so the notice itself carries its line
    // and its former position. The highlight is empty because no row is left to point out.
    return notice(true, content::L("Removed {entry}", {{"entry", title(gone, format)}}),
                  format == ListFormat::flights ? std::nullopt : std::optional(content::L("It's no longer in this list.")), "",
                  {{"kind", "remove"}, {"line", qUtf8(gone.line)}, {"at", static_cast<int>(at)}});
}

// Takes back the change described in a notice from `add` or `remove`. The list is opened again, so
// it works on what is stored now, which may have changed since the notice was made. Its own
// notices carry no undo data, so an undo cannot be undone in turn.
QVariant OptionLists::undo(const QString& helper, const QString& option, const QVariantMap& shown) {
    const QVariantMap what = shown.value("undo").toMap();
    auto opened = open(helper, option);
    if (!opened || what.isEmpty()) return {};
    auto& [list, format] = *opened;
    if (what.value("kind") == "add") {
        // The added entry may be gone already; then nothing is stored and no notice made.
        if (!list.remove(stdUtf8(what.value("id").toString()))) return {};
        store(helper, option, list);
        return notice(true, content::L("Took that back"), std::nullopt, "", {});
    }
    // The removed entry read again from its line, so it comes back as the list would read it now.
    helpers::ListEntry entry = helpers::OptionList::entry(stdUtf8(what.value("line").toString()), format, clock_.now(),
                                                          clock_.calendar(), surroundings_.readers());
    // If an entry with this id has come back in the meantime, putting the removed one in would
    // make a duplicate.
    if (std::ranges::find(list.entries, entry.id, &helpers::ListEntry::id) != list.entries.end()) return {};
    // Copied first, as the entry is moved into the list two lines down.
    const std::string id = entry.id;
    const std::string shownTitle = title(entry, format);
    list.insert(std::move(entry), what.value("at").toInt());
    store(helper, option, list);
    return notice(true, content::L("Put {entry} back", {{"entry", shownTitle}}), std::nullopt, id, {});
}

// A remark below the list, for two helpers only; for any other it is empty.
QString OptionLists::note(const QString& helper) const {
    const std::string id = stdUtf8(helper);
    const bool feeds = id == "follow";
    if (!feeds && id != "site") return {};
    const auto options = household_.preferences().setting(id).options;
    const auto stored = options.find(feeds ? "feeds" : "urls");
    // Looks at the user's own stored text alone: while the default applies there is no entry here
    // and so no remark.
    if (stored == options.end()) return {};
    const helpers::OptionList list(stored->second, feeds ? ListFormat::feeds : ListFormat::sites, clock_.now(), clock_.calendar(),
                                   surroundings_.readers());
    const auto readable = list.readable();
    if (feeds)
        return readable.empty() ? QString()
                                : qUtf8(content::L("It reads each feed every half hour, straight from its site. The first time it only remembers what is already there."));
    // A port check is a server and port, not a web address.
    const bool port = std::ranges::any_of(readable, [](const auto& entry) { return entry.value.find("://") == std::string::npos; });
    // A single port check among the readable entries is enough for the remark.
    return port ? qUtf8(content::L("A port check connects to that address, nothing more.")) : QString();
}

QVariantList OptionLists::currencies() const {
    QVariantList out;
    // The label holds both code and name, so either can be recognised; for a currency without a
    // name the code appears twice.
    for (const std::string& code : helpers::OptionList::currencyCodes())
        out.append(QVariantMap{{"value", qUtf8(code)}, {"label", qUtf8(content::L("{code} · {name}", {{"code", code}, {"name", currencyName(code)}}))}});
    return out;
}

QVariantMap OptionLists::startingRates() const {
    const std::string local = surroundings_.localCurrency();
    // The two are different whatever the local currency is, since the same one twice would be
    // refused: KES starts as USD to KES, and USD as EUR to USD.
    return {{"from", local == "USD" ? "EUR" : "USD"}, {"to", qUtf8(local)}};
}

} // namespace kobble::ui

#include "moc_OptionLists.cpp"
