/*
 * Translates between the stored settings record and the strings, variants and rows that the
 * settings views show. Plain fields are reached by name through one static table, whose entries
 * read, check and write a single setting; set() edits a copy of the record and hands it to
 * changes_ only when it differs. Hot keys have their own path through storeEach(), because one
 * change to them can touch two parts of the record. What lies outside the record, such as
 * languages, permissions, displays and sounds, goes through surroundings_. refresh() then tells
 * the views to read again.
 */
#include "ui/settings/SettingsModel.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/hotkeys/HotkeyTitles.hpp"
#include "app/language/LanguageOption.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/settings/SettingsTexts.hpp"
#include "brain/household/Household.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/Snippets.hpp"

#include <QClipboard>
#include <QPointer>
#include <QGuiApplication>
#include <QKeySequence>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

namespace kobble::ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

// How the window reads and writes one field of the record.
struct Field {
    std::function<QVariant(const app::AppSettings&)> read;
    // Returns false for a value it refuses. The writers below check first and touch the record
    // only when they return true.
    std::function<bool(app::AppSettings&, const QVariant&)> write;
    // Fields without a fixed set of choices keep this default, so options() can call it without a
    // check.
    std::function<QVariantList()> options = [] { return QVariantList(); };
};

// The member pointer is captured by value, so one helper serves the on/off settings in the table.
Field flag(bool app::AppSettings::*member) {
    return {.read = [member](const app::AppSettings& settings) { return QVariant(settings.*member); },
            .write = [member](app::AppSettings& settings, const QVariant& value) {
                // Only a real bool passes. QVariant would otherwise convert other types, and the
                // text "no" would turn into true.
                if (value.typeId() != QMetaType::Bool) return false;
                settings.*member = value.toBool();
                return true;
            }};
}

// An enum setting travels to and from the views as its id, never as a number. An id the enum does
// not know is refused and leaves the record alone.
template <class E>
Field choice(E app::AppSettings::*member, std::string (*label)(E)) {
    return {.read = [member](const app::AppSettings& settings) { return QVariant(q(std::string(core::enumId(settings.*member)))); },
            .write = [member](app::AppSettings& settings, const QVariant& value) {
                const auto chosen = core::enumFromId<E>(s(value.toString()));
                if (!chosen) return false;
                settings.*member = *chosen;
                return true;
            },
            .options = [label] {
                // Built on each call, so the labels come out in the language in use at that
                // moment.
                QVariantList list;
                for (const auto id : core::EnumIds<E>::ids) {
                    // Dereferenced without a check because the id comes from the enum's own list.
                    const E value = *core::enumFromId<E>(id);
                    list.append(QVariantMap{{"value", q(std::string(id))}, {"label", q(label(value))}});
                }
                return list;
            }};
}

std::string motionLabel(stage::MotionQuality quality) {
    using enum stage::MotionQuality;
    // The last label covers whatever is neither light nor balanced, so an added quality needs its
    // own branch here and would otherwise read as Smooth.
    return content::L(quality == light ? "Light" : quality == balanced ? "Balanced" : "Smooth");
}
std::string speechLabel(stage::SpeechLevel level) {
    using enum stage::SpeechLevel;
    // As with motion, the last label takes in every level not tested before it.
    return content::L(level == none ? "None" : level == low ? "Low" : "Default");
}
// What the recorder shows for a key: the letter, the digit, "F5", an arrow, "Space".
std::string keyName(int key) {
    switch (key) {
    case Qt::Key_Space: return content::L("key|Space");
    // Qt reports the main and the keypad Enter as different keys; both are shown with the same
    // sign.
    case Qt::Key_Return:
    case Qt::Key_Enter: return "↩";
    case Qt::Key_Tab: return "⇥";
    case Qt::Key_Left: return "←";
    case Qt::Key_Right: return "→";
    case Qt::Key_Up: return "↑";
    case Qt::Key_Down: return "↓";
    // PortableText gives names such as "F5" that do not vary with the platform or the language.
    default: return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
    }
}

// Maps Qt's modifier flags to the bits a KeyCombo stores. Other flags are dropped: Ctrl and Shift
// on a keypad key give control | shift, so the keypad flag cannot make two equal combos look
// different.
std::uint32_t storedModifiers(int modifiers) {
    std::uint32_t mask = 0;
    if (modifiers & Qt::ControlModifier) mask |= app::KeyCombo::control;
    if (modifiers & Qt::AltModifier) mask |= app::KeyCombo::option;
    if (modifiers & Qt::ShiftModifier) mask |= app::KeyCombo::shift;
    if (modifiers & Qt::MetaModifier) mask |= app::KeyCombo::command;
    return mask;
}

// Two changes, in this order: each is stored and applied on its own.
void storeEach(const app::HouseholdReads& household, app::HouseholdChanges& changes,
               std::initializer_list<std::function<void(app::AppSettings&)>> edits) {
    for (const auto& edit : edits) {
        // Read afresh for each edit, so the second one builds on what the first stored instead of
        // putting the old record back.
        app::AppSettings settings = household.settings();
        edit(settings);
        // An edit that changes nothing is not sent, as when a reset finds no recorded keys for the
        // action.
        if (settings != household.settings()) changes.setSettings(std::move(settings));
    }
}

std::string networkLabel(app::NetworkMode mode) {
    return content::L(mode == app::NetworkMode::online ? "Online" : "Offline");
}
// The network mode as the user chose it: none until they have chosen (nothing goes online before),
// and a choice here counts as their answer even for the mode already stored.
Field connectionChoice() {
    using S = app::AppSettings;
    Field field = choice(&S::networkMode, &networkLabel);
    // The old reader is copied into the lambda before field.read is replaced; calling field.read
    // from inside would not reach it any more.
    field.read = [read = field.read](const S& settings) {
        return settings.connectionChosen ? read(settings) : QVariant(QString());
    };
    field.write = [write = field.write](S& settings, const QVariant& value) {
        // A refused mode must not count as an answer, so the mark is set only after the inner
        // writer has accepted the value.
        if (!write(settings, value)) return false;
        // Makes the record differ even when the mode stays the same. With online stored and
        // connectionChosen false, picking online changes only this mark, and that is enough for
        // set() to store the record.
        settings.connectionChosen = true;
        return true;
    };
    return field;
}
std::string sizeLabel(stage::PetSize size) { return stage::label(size); }
std::string markLabel(stage::VisitorMarkStyle style) { return app::label(style); }

// The keys are the names that value(), set() and options() accept, so renaming one also means
// changing the views that use it. The table is built on the first call and kept; it holds
// functions, not setting values or finished labels, so it does not go stale.
const std::map<QString, Field>& fields() {
    using S = app::AppSettings;
    static const std::map<QString, Field> all{
        {"petSize", choice(&S::petSize, &sizeLabel)},
        {"motionQuality", choice(&S::motionQuality, &motionLabel)},
        {"activity", choice<brain::ActivityLevel>(&S::activity, [](brain::ActivityLevel level) { return brain::label(level); })},
        {"speechLevel", choice(&S::speechLevel, &speechLabel)},
        {"visitorMarks", choice(&S::visitorMarks, &markLabel)},
        {"onlyMainDisplay", flag(&S::onlyMainDisplay)},
        {"useNotch", flag(&S::useNotch)},
        {"soundsOn", flag(&S::soundsOn)},
        {"talkingSounds", flag(&S::talkingSounds)},
        {"ambientSounds", flag(&S::ambientSounds)},
        {"hideDuringCalls", flag(&S::hideDuringCalls)},
        {"hideInFullScreen", flag(&S::hideInFullScreen)},
        {"zidaCanTalk", flag(&S::zidaCanTalk)},
        {"showHints", flag(&S::showHints)},
        {"shareUsage", flag(&S::shareUsage)},
        {"dailyBackups", flag(&S::dailyBackups)},
        {"networkMode", connectionChoice()},
        {"homeDisplay",
         {.read = [](const S& settings) { return QVariant(q(settings.homeDisplay.value_or(""))); },
          .write = [](S& settings, const QVariant& value) {
              // Any other type is refused, since its text form could be stored as a display id
              // that matches nothing.
              if (value.typeId() != QMetaType::QString) return false;
              const std::string display = s(value.toString());
              // The record keeps no value where the view has an empty string; the reader above
              // turns it back.
              settings.homeDisplay = display.empty() ? std::nullopt : std::optional(display);
              return true;
          }}},
        {"volume",
         {.read = [](const S& settings) { return QVariant(settings.volume); },
          .write = [](S& settings, const QVariant& value) {
              bool number = false;
              const double volume = value.toDouble(&number);
              // NaN fails both range comparisons, so it needs the isfinite test. The ends 0 and 1
              // are allowed, and a value such as 1.2 is refused rather than cut down to 1.
              if (!number || !std::isfinite(volume) || volume < 0 || volume > 1) return false;
              settings.volume = volume;
              return true;
          }}},
    };
    return all;
}

} // namespace

SettingsSurroundings::~SettingsSurroundings() = default;

SettingsModel::SettingsModel(const app::Doors& doors, SettingsSurroundings& surroundings, WindowRouter& router,
                             QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), surroundings_(surroundings), router_(router) {}

QString SettingsModel::version() const { return q(surroundings_.version()); }

QString SettingsModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = s(english);
    return q(content::L(key, viewValues(key, values)));
}

QVariantList SettingsModel::tabs() const {
    QVariantList list;
    for (const auto id : core::EnumIds<SettingsTab>::ids) {
        // The id is what showTab() takes back; the label is only for show.
        list.append(QVariantMap{{"value", q(std::string(id))},
                                {"label", q(settingsTabTitle(*core::enumFromId<SettingsTab>(id)))}});
    }
    return list;
}

void SettingsModel::showTab(const QString& tab) {
    // The tab is changed by asking the window door to open Settings on it, not by state kept here.
    // An unknown id does nothing.
    if (core::enumFromId<SettingsTab>(s(tab))) router_.door().open(app::windows::Settings{s(tab)});
}

QVariant SettingsModel::value(const QString& field) const {
    const auto found = fields().find(field);
    // An unknown name gives an invalid QVariant, which QML sees as undefined.
    return found == fields().end() ? QVariant() : found->second.read(household_.settings());
}

void SettingsModel::set(const QString& field, const QVariant& value) {
    const auto found = fields().find(field);
    if (found == fields().end()) return;
    app::AppSettings settings = household_.settings();
    // The writer works on the copy, so a refused value is dropped with it. An equal record is
    // neither stored nor announced: setting volume 0.5 over 0.5 ends here without a changed
    // signal.
    if (!found->second.write(settings, value) || settings == household_.settings()) return;
    changes_.setSettings(std::move(settings));
    refresh();
}

QVariantList SettingsModel::options(const QString& field) const {
    const auto found = fields().find(field);
    return found == fields().end() ? QVariantList() : found->second.options();
}

// Some names, such as recapKeepDays and petsOut, have a detail line here but no entry in fields(),
// so value() and set() do not know them. Other names get an empty line.
QString SettingsModel::detail(const QString& field) const {
    const app::AppSettings settings = household_.settings();
    if (field == "motionQuality") {
        std::string line = app::detail(settings.motionQuality);
        // Added after the text for the stored quality, which itself stays as the user chose it.
        if (surroundings_.lowPower()) line += " " + content::L("Low Power Mode is on, so pets move lightly for now.");
        return q(line);
    }
    if (field == "activity") return q(app::detail(settings.activity));
    if (field == "speechLevel") return q(app::detail(settings.speechLevel));
    if (field == "visitorMarks") return q(app::detail(settings.visitorMarks));
    if (field == "zidaCanTalk") {
        return q(content::L(surroundings_.aiAvailable()
                                ? "Their lines are written on this computer by an on-device model. Nothing is sent anywhere."
                                : "Needs an on-device language model. Using scripted lines for now."));
    }
    if (field == "recapKeepDays") {
        return q(content::L("When Time recap is on, time per app (app names only) is kept on this computer for {days} days.",
                            {{"days", content::LN(settings.recapKeepDays)}}));
    }
    if (field == "petsOut") {
        return q(content::L("Out on the desktop now: {out} of {limit}. Click pets in the panel to bring them out or send them home.",
                            {{"out", content::LN(surroundings_.petsOut())}, {"limit", content::LN(brain::Household::petLimit)}}));
    }
    return {};
}

QString SettingsModel::hotkeySummary() const {
    const app::AppSettings settings = household_.settings();
    std::string summary;
    for (const auto id : core::EnumIds<app::HotkeyAction>::ids) {
        const auto action = *core::enumFromId<app::HotkeyAction>(id);
        const auto combo = settings.combo(action);
        // An action without keys is left out here, while hotkeys() lists it as "Off".
        if (!combo) continue;
        // The separator goes before each part but the first, so two hot keys are joined by one dot
        // and none gives an empty line.
        if (!summary.empty()) summary += " · ";
        summary += content::L("{keys} {action}", {{"keys", combo->display()}, {"action", app::shortTitle(action)}});
    }
    return q(summary);
}

QVariantList SettingsModel::hotkeys() const {
    const app::AppSettings settings = household_.settings();
    // Fetched once before the loop, so all rows are judged against the same set. It holds action
    // ids, not key names.
    const std::set<std::string> taken = surroundings_.hotkeysTaken();
    QVariantList list;
    for (const auto id : core::EnumIds<app::HotkeyAction>::ids) {
        const auto action = *core::enumFromId<app::HotkeyAction>(id);
        const auto combo = settings.combo(action);
        list.append(QVariantMap{{"id", q(std::string(id))},
                                {"title", q(app::title(action))},
                                {"keys", q(combo ? combo->display() : content::L("Off"))},
                                {"taken", taken.contains(std::string(id))}});
    }
    return list;
}

QString SettingsModel::hotkeysSubtitle() const {
    switch (surroundings_.hotkeysReach()) {
    case app::HotkeysReach::everywhere:
        return q(content::L("Work from any app. Click one and press the new keys (with Ctrl, Alt or Super); "
                            "Backspace turns it off."));
    case app::HotkeysReach::x11Windows:
        return q(content::L("This desktop bound none of them for Kobble, so they work only while an X11 app has "
                            "the keyboard. Click one and press the new keys (with Ctrl, Alt or Super); Backspace "
                            "turns it off."));
    // Leaves the switch for the text below it. Without a default label, the compiler can warn when
    // a new reach has no case.
    case app::HotkeysReach::nowhere: break;
    }
    return q(content::L("This desktop has bound none of them for Kobble, so they do not work for now. Click one "
                        "and press the new keys (with Ctrl, Alt or Super); Backspace turns it off."));
}

void SettingsModel::resetHotkey(const QString& action) {
    const auto chosen = core::enumFromId<app::HotkeyAction>(s(action));
    if (!chosen) return;
    const std::string id(core::enumId(*chosen));
    // An action's state lies in two places, its recorded keys in hotkeys and its off mark in
    // hotkeysOff. Both entries go, so nothing of the user's own choice for it remains.
    storeEach(household_, changes_, {[&](app::AppSettings& settings) { settings.hotkeys.erase(id); },
                      [&](app::AppSettings& settings) { settings.hotkeysOff.erase(id); }});
    refresh();
}

// Returns the reason for a refusal, ready to show, or an empty string once the keys are stored.
// The checks run from the cheapest to the search through the other actions, and nothing is stored
// until they have passed. An unknown action also returns an empty string.
QString SettingsModel::recordHotkey(const QString& action, int keysym, int key, int modifiers) {
    const auto chosen = core::enumFromId<app::HotkeyAction>(s(action));
    if (!chosen) return {};
    const std::uint32_t mask = storedModifiers(modifiers);
    // Shift alone is not enough, because Shift with a letter is ordinary typing: Shift+A is
    // refused and Ctrl+Shift+A passes.
    if ((mask & (app::KeyCombo::control | app::KeyCombo::option | app::KeyCombo::command)) == 0) {
        return q(content::L("Hold Ctrl, Alt or Super with the key."));
    }
    // Tested before the cast, since a negative keysym would wrap to a huge unsigned number: -1
    // would become 4294967295.
    const auto code = keysym > 0 ? surroundings_.storedKey(static_cast<std::uint32_t>(keysym)) : std::nullopt;
    if (!code) return q(content::L("That key cannot be a hot key."));
    const app::KeyCombo combo{*code, mask, keyName(key)};
    const app::AppSettings settings = household_.settings();
    for (const auto id : core::EnumIds<app::HotkeyAction>::ids) {
        const auto other = *core::enumFromId<app::HotkeyAction>(id);
        const auto keys = settings.combo(other);
        // Compares the key code and modifiers but not the shown name. The action itself is
        // skipped, so recording its present keys again is no clash, and an action that has no
        // combo cannot clash either.
        if (other != *chosen && keys && keys->keyCode == combo.keyCode && keys->modifiers == combo.modifiers) {
            return q(content::L("Taken by “{action}”", {{"action", app::shortTitle(other)}}));
        }
    }
    const std::string id(core::enumId(*chosen));
    // The keys are stored before the off mark goes. The other way round, an action that was off
    // would come back for a moment with its earlier keys, as each step is applied on its own.
    storeEach(household_, changes_, {[&](app::AppSettings& now) { now.hotkeys[id] = combo; },
                      [&](app::AppSettings& now) { now.hotkeysOff.erase(id); }});
    refresh();
    return {};
}

void SettingsModel::switchOffHotkey(const QString& action) {
    const auto chosen = core::enumFromId<app::HotkeyAction>(s(action));
    if (!chosen) return;
    // Only the mark is added; keys recorded in hotkeys stay where they are.
    storeEach(household_, changes_, {[&](app::AppSettings& settings) { settings.hotkeysOff.insert(std::string(core::enumId(*chosen))); }});
    refresh();
}

QVariantList SettingsModel::snippets(const QString& kind) const {
    QVariantList list;
    // Any kind other than "agent" gets the shell snippets.
    for (const Snippet& snippet : kind == "agent" ? agentSnippets() : shellSnippets()) {
        list.append(QVariantMap{{"caption", q(snippet.caption)}, {"text", q(snippet.text)}});
    }
    return list;
}

void SettingsModel::copy(const QString& text) const { QGuiApplication::clipboard()->setText(text); }

QString SettingsModel::page(const QString& path) const {
    const std::string domain = surroundings_.domain();
    if (domain.empty()) return {};
    // The slash is added here, so path comes without one at its start. With no domain the result
    // is empty, not a broken address.
    return q("https://" + domain + "/") + path;
}

QVariantList SettingsModel::languages(bool pets) const {
    // The first row has an empty value, which stands for no choice of one's own. language()
    // returns the same empty string when nothing is chosen, so this row is then the matching one.
    QVariantList list{QVariantMap{{"value", QString()}, {"label", q(content::L(pets ? "Same as the app" : "System default"))}}};
    for (const app::LanguageOption& option : app::languageOptions()) {
        list.append(QVariantMap{{"value", q(std::string(option.code))},
                                {"label", q(pets ? app::petLanguageLabel(option) : app::languageLabel(option))}});
    }
    return list;
}

QString SettingsModel::language(bool pets) const { return q((pets ? surroundings_.petLanguage() : surroundings_.appLanguage()).value_or("")); }

bool SettingsModel::chooseLanguage(bool pets, const QString& code) {
    std::optional<std::string> chosen;
    if (!code.isEmpty()) {
        const auto option = app::languageOption(s(code));
        // A language marked soon is refused for the app but allowed for the pets. False tells the
        // caller that nothing was changed.
        if (!option || (!pets && option->status == app::LanguageOption::Status::soon)) return false;
        // Takes the code from the option itself, not the text that was passed in.
        chosen = std::string(option->code);
    }
    // For an empty code, chosen is still without a value here, which takes the earlier choice
    // back.
    if (pets) surroundings_.choosePetLanguage(std::move(chosen));
    else surroundings_.chooseAppLanguage(std::move(chosen));
    refresh();
    return true;
}

QVariantList SettingsModel::permissions(bool pendingOnly) const {
    const auto states = surroundings_.permissions();
    std::vector<app::PermissionNeed> shown;
    if (pendingOnly) {
        // The pending list names only the needs, so their states are looked up in states below.
        shown = surroundings_.pendingPermissions();
    } else {
        for (const auto& [need, status] : states) shown.push_back(need);
    }
    QVariantList list;
    for (const app::PermissionNeed need : shown) {
        const auto state = std::ranges::find(states, need, &std::pair<app::PermissionNeed, signals::PermissionStatus>::first);
        // A need with no known state counts as not determined, so it still gets a row and a text.
        const auto status = state == states.end() ? signals::PermissionStatus::notDetermined : state->second;
        using enum signals::PermissionStatus;
        // What this desktop guards is asked for; what it does not is read once a helper needs it.
        const bool asked = app::desktopAsks(need);
        // Picks only the text key; content::L translates it when the row is built. Two things
        // decide it, the status and whether the desktop asks: denied with asked false gives the
        // "Can't be read" line. A status that is neither granted nor denied falls to the last two.
        const char* said =
            status == granted ? content::LK("Allowed")
            : status == denied
                ? (asked ? content::LK("Not allowed. Helpers that need it stay off.")
                         : content::LK("Can't be read on this computer. Helpers that need it stay off."))
            : asked ? content::LK("Asked only when a helper that needs it is turned on.")
                    : content::LK("Not read yet. Read once a helper that needs it is turned on.");
        list.append(QVariantMap{{"id", q(std::string(core::enumId(need)))},
                                {"title", q(app::title(need))},
                                {"why", q(app::why(need))},
                                {"status", q(std::string(core::enumId(status)))},
                                {"statusText", q(content::L(said))}});
    }
    return list;
}

void SettingsModel::requestPermission(const QString& id) {
    if (const auto need = core::enumFromId<app::PermissionNeed>(s(id))) surroundings_.requestPermission(*need);
    // After the press: the card that asked may leave the list.
    QMetaObject::invokeMethod(this, &SettingsModel::refresh, Qt::QueuedConnection);
}

void SettingsModel::dismissPermission(const QString& id) {
    if (const auto need = core::enumFromId<app::PermissionNeed>(s(id))) surroundings_.dismissPermission(*need);
    // Queued for the same reason as in requestPermission(): the list should not be rebuilt while
    // the press on one of its cards is still being handled.
    QMetaObject::invokeMethod(this, &SettingsModel::refresh, Qt::QueuedConnection);
}

void SettingsModel::openPermissionSettings(const QString& id) {
    if (const auto need = core::enumFromId<app::PermissionNeed>(s(id))) surroundings_.openPermissionSettings(*need);
}

void SettingsModel::hearIt() {
    const auto pet = surroundings_.samplePet();
    // Two decimals, half away from zero, as the pet's own voice is keyed.
    const double pitch = pet ? std::round(pet->pitch * 100) / 100 : 1.0;
    const auto voice = audio::PetVoice::fromCall(pet ? pet->kind : core::Kind::cat, audio::VoiceCall::happy, pitch);
    if (surroundings_.soundsAllowedNow()) surroundings_.playTalk(audio::PetTalk{voice, content::L("hi there! it's me, your pet!")});
}

void SettingsModel::volumeReleased() {
    // With sounds turned off in the settings, the effect is neither recorded nor played.
    if (!household_.settings().soundsOn) return;
    // Recorded before the test below, so it counts even when sounds may not play at this moment.
    surroundings_.recordEffect(audio::SoundEffect::pop);
    if (surroundings_.soundsAllowedNow()) surroundings_.playEffect(audio::SoundEffect::pop);
}

bool SettingsModel::showsHomeDisplays() const {
    // With a single display, or with pets kept to the main one, there is nothing to choose
    // between.
    return surroundings_.displays().size() >= 2 && !household_.settings().onlyMainDisplay;
}

QVariantList SettingsModel::displays() const {
    // The empty value matches the homeDisplay field, whose writer stores it as no display at all.
    QVariantList list{QVariantMap{{"value", QString()}, {"label", q(content::L("Every display"))}}};
    for (const auto& [id, name] : surroundings_.displays()) list.append(QVariantMap{{"value", q(id)}, {"label", q(name)}});
    return list;
}

QVariantList SettingsModel::petHomes() const {
    const app::AppSettings settings = household_.settings();
    QVariantList list;
    for (const auto& [id, name] : surroundings_.pets()) {
        const auto choice = settings.petHomeDisplays.find(id);
        list.append(QVariantMap{{"id", q(id)}, {"name", q(name)},
                                {"choice", choice == settings.petHomeDisplays.end() ? QString() : q(choice->second)}});
    }
    return list;
}

QVariantList SettingsModel::petHomeOptions() const {
    // Two rows that must stay apart: the empty value means the pet has no choice of its own and
    // follows the common setting, while "*" is a choice of its own for every display.
    QVariantList list{QVariantMap{{"value", QString()}, {"label", q(content::L("Same as everyone"))}},
                      QVariantMap{{"value", QStringLiteral("*")}, {"label", q(content::L("Every display"))}}};
    for (const auto& [id, name] : surroundings_.displays()) list.append(QVariantMap{{"value", q(id)}, {"label", q(name)}});
    return list;
}

void SettingsModel::setPetHome(const QString& pet, const QString& choice) {
    // An empty choice is passed on as no value; "*" and display ids go through as they are.
    surroundings_.setPetHome(s(pet), choice.isEmpty() ? std::nullopt : std::optional(s(choice)));
    refresh();
}

QStringList SettingsModel::actionNames() const {
    QStringList names;
    // Only keys are listed here. They are translated in the loop, so each call gives names in the
    // current language.
    for (const char* name :
         {content::LK("Have a pet say"), content::LK("Remind me"), content::LK("Start focus"),
          content::LK("Say brb"), content::LK("Show or hide the pets"), content::LK("Surprise me"),
          content::LK("Agent status"), content::LK("Hold what I copied"), content::LK("Hold a note"),
          content::LK("Sit up with the computer")}) {
        names.append(q(content::L(name)));
    }
    return names;
}

QString SettingsModel::holdKeys() const {
    const auto combo = household_.settings().combo(app::HotkeyAction::holdCopied);
    return combo ? q(combo->display()) : QString();
}

QVariantMap SettingsModel::sendAgentTest() {
    const auto sent = surroundings_.sendAgentTest();
    // At most one side is filled. A refusal puts its reason in refused and leaves held empty; a
    // test that went out leaves refused empty, and held has text only if the result carries some.
    return {{"refused", sent ? QString() : q(sent.error())},
            {"held", sent ? q(sent->value_or("")) : QString()}};
}

void SettingsModel::agentOptions() { router_.door().open(app::windows::HelperOptions{"agent"}); }

QString SettingsModel::packsLine() const {
    std::string line;
    for (const std::string& pack : surroundings_.appliedPacks()) line += (line.empty() ? "" : " · ") + pack;
    return q(line);
}

QString SettingsModel::forgedPacksLine() const {
    std::string packs;
    for (const std::string& pack : surroundings_.forgedPacks()) packs += (packs.empty() ? "" : ", ") + pack;
    // Without such packs the whole sentence is dropped, not shown with an empty list.
    if (packs.empty()) return {};
    return q(content::L("Not installed because their signature doesn't match: {packs}", {{"packs", packs}}));
}

QString SettingsModel::licences() const { return q(surroundings_.licences().value_or("")); }

// Drops the first blank-separated piece of a trail line and returns the rest: "12:30 opened panel"
// gives "opened panel". A line with no second piece, such as "opened", comes back whole, so the
// notice still has something to say.
std::string SettingsModel::trailEvent(std::string_view line) {
    // Blanks at the start would make an empty first piece, which does not count.
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string(line);
    const auto blank = line.find(' ', start);
    if (blank == std::string_view::npos) return std::string(line);
    // Skips a whole run of blanks between the pieces. If only blanks follow the first piece,
    // nothing is found and the line is returned unchanged.
    const auto event = line.find_first_not_of(' ', blank);
    return event == std::string_view::npos ? std::string(line) : std::string(line.substr(event));
}

void SettingsModel::exportDiagnostics() {
    // The note can arrive after the model is gone, so the callback holds a QPointer and then stays
    // silent.
    surroundings_.exportDiagnostics([self = QPointer(this)](std::string note) {
        if (self) Q_EMIT self->diagnosticsExported(QString::fromStdString(note));
    });
}

QString SettingsModel::unexpectedNotice() const {
    const auto trail = surroundings_.unexpectedTrail();
    // No trail means there is nothing to tell. An empty trail still gives the notice, only without
    // the part that says what was going on.
    if (!trail) return {};
    // The fragment brings its own comma and blank, so the sentence reads correctly with or without
    // it. Only the trail's last line is used.
    const std::string during =
        trail->empty() ? std::string() : content::L(", while: {event}", {{"event", trailEvent(trail->back())}});
    return q(content::L("Kobble closed unexpectedly last time{during}. Export diagnostics and attach the file to an email to "
                        "support if it keeps happening.",
                        {{"during", during}}));
}

void SettingsModel::openFriends() { router_.openApp(PanelApp::friends); }

void SettingsModel::setOpensAtLogin(bool open) { surroundings_.setOpensAtLogin(open); }

void SettingsModel::refresh() {
    // Invokables such as hotkeys() and detail() have no notify signal of their own. A binding that
    // also reads revision runs again when it changes.
    ++revision_;
    Q_EMIT changed();
}

} // namespace kobble::ui

#include "moc_SettingsModel.cpp"
