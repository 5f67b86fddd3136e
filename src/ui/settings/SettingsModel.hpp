#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
// moc cannot read the standard concepts header the file chooser's dates pull in; it needs none of it.
#ifndef Q_MOC_RUN
#include "app/services/shell/FileChooser.hpp"
#endif
#include "app/hotkeys/HotkeysReach.hpp"
#include "app/permissions/PermissionNeed.hpp"
#include "audio/names/SoundEffect.hpp"
#include "audio/pets/PetTalk.hpp"
#include "core/Kind.hpp"
#include "signals/device/PermissionStatus.hpp"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kobble::app {
class HouseholdChanges;
class HouseholdReads;
struct AppSettings;
struct Doors;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// What the settings window, its Backups tab and the windows that put a household in place (the
// storage recovery window and the bring-over window) reach beyond the household's settings, its
// backups, the model's doors and the windows' household door: the household as the window shows
// it, the desktop's own settings and sounds, the hot keys' keyboard, the languages of the next
// start, the permissions, the displays, the content packs, the diagnostics, the desktop's file
// chooser and browser, the household's export, the restore waiting for the next start and the
// program's own links. Made over the model and the desktop where the windows are composed. Main
// thread only.
class SettingsSurroundings {
public:
    // The first pet out or at home, as the sound previews voice it.
    struct SamplePet {
        core::Kind kind;
        double pitch;
    };

    virtual ~SettingsSurroundings();

    virtual int petsOut() const = 0;
    // The household's pets that are not strays {id, name}.
    virtual std::vector<std::pair<std::string, std::string>> pets() const = 0;
    virtual std::optional<SamplePet> samplePet() const = 0;
    virtual bool lowPower() const = 0;
    virtual bool aiAvailable() const = 0;
    // The session's autostart entry, the only record of opening at login.
    virtual bool opensAtLogin() const = 0;
    virtual void setOpensAtLogin(bool open) = 0;
    // The actions whose keys another program holds, by id.
    virtual std::set<std::string> hotkeysTaken() const = 0;
    // Where the bound hot keys work from.
    virtual app::HotkeysReach hotkeysReach() const = 0;
    // The stored key code of an X keysym; none for a key a hot key cannot use.
    virtual std::optional<std::uint32_t> storedKey(std::uint32_t keysym) const = 0;
    // The languages chosen for the next start (none follows the desktop, or the app), and
    // starting again in them.
    virtual std::optional<std::string> appLanguage() const = 0;
    virtual void chooseAppLanguage(std::optional<std::string> code) = 0;
    virtual std::optional<std::string> petLanguage() const = 0;
    virtual void choosePetLanguage(std::optional<std::string> code) = 0;
    virtual void relaunch() = 0;
    // The system permissions helpers use: each one's state as the signal sources see it,
    // those the chosen helpers still wait for, asking for one and putting it off.
    virtual std::vector<std::pair<app::PermissionNeed, signals::PermissionStatus>> permissions() const = 0;
    virtual std::vector<app::PermissionNeed> pendingPermissions() const = 0;
    virtual void requestPermission(app::PermissionNeed need) = 0;
    virtual void dismissPermission(app::PermissionNeed need) = 0;
    // The desktop's own page for a permission; only location has one here.
    virtual void openPermissionSettings(app::PermissionNeed need) = 0;
    // The sound previews: whether sounds may play now (no call, no full screen, no quiet hours),
    // and playing.
    virtual bool soundsAllowedNow() const = 0;
    virtual void playTalk(const audio::PetTalk& talk) = 0;
    virtual void playEffect(audio::SoundEffect effect) = 0;
    // Into the stage's replay, whether or not it plays.
    virtual void recordEffect(audio::SoundEffect effect) = 0;
    // Home displays: the connected displays {id, name}, and each pet's own choice (none follows
    // everyone's).
    virtual std::vector<std::pair<std::string, std::string>> displays() const = 0;
    virtual void setPetHome(const std::string& pet, std::optional<std::string> display) = 0;
    // About: the content packs applied at this start and whether others wait for the next, the
    // notices of what the program is built from, and the diagnostics: the trail of a run that
    // ended unexpectedly (none when the last run quit), exporting them and showing them in the
    // file manager.
    virtual std::vector<std::string> appliedPacks() const = 0;
    virtual bool packsChanged() const = 0;
    // The packs the last sync passed over because their signature does not check.
    virtual std::vector<std::string> forgedPacks() const = 0;
    virtual std::optional<std::string> licences() const = 0;
    virtual std::optional<std::vector<std::string>> unexpectedTrail() const = 0;
    // Writes the diagnostics where the user chooses; `done` gets the sentence saying where they
    // went or why not, and is never called when the user cancelled.
    virtual void exportDiagnostics(std::function<void(std::string note)> done) = 0;
    virtual void showDiagnostics() = 0;
    // Integrations: a waiting update from a made-up agent, handed on as an agent's link is (until
    // when quiet hours hold it, or why it shows nothing, when it would not), and the desktop's
    // keyboard settings, where a key can be bound to a kobble verb.
    virtual std::expected<std::optional<std::string>, std::string> sendAgentTest() = 0;
    virtual void openKeyboardSettings() = 0;
    // Forgets the time recap's history, stored and today's.
    virtual void clearTimeRecap() = 0;
    // "Version 1.2 (build 7)".
    virtual std::string version() const = 0;
    // Of our website; empty without a configured service.
    virtual std::string domain() const = 0;

    // Asks the user for a file; `done` gets the answer on the main thread.
    virtual void chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) = 0;
    // Writes the export where the user chose (none: into the documents folder under a fresh
    // name) and then says where it went, or why it could not.
    virtual void exportData(const std::optional<std::filesystem::path>& target, std::function<void(std::string said)> said) = 0;
    // Whether a pet holds something now: an export carries nothing held, so an import leaves it.
    virtual bool petsHoldSomething() const = 0;
    // A restore waits for the next start.
    virtual bool restorePending() const = 0;
    virtual void openURL(const std::string& url) = 0;
};

// The settings window's view model (the context property `settingsModel`): each row reads one
// field of the settings record by its stored name and writes it back through the model's doors,
// one change per write, so the application stores and applies it. Bindings name `revision`, which
// moves on every change. Main thread only.
class SettingsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    SettingsModel(const app::Doors& doors, SettingsSurroundings& surroundings, WindowRouter& router,
                  QObject* parent = nullptr);

    int revision() const { return revision_; }
    QString version() const;

    // The interface text `english` in the application's language, with its {placeholders} filled.
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;
    // The tabs in order: {id, label}.
    Q_INVOKABLE QVariantList tabs() const;
    Q_INVOKABLE void showTab(const QString& tab);

    // A field by its stored name: a bool, a number, or a choice's id; undefined for a name the
    // window does not show.
    Q_INVOKABLE QVariant value(const QString& field) const;
    // Writes a field; a value of the wrong kind, an unknown choice or a number out of range
    // changes nothing.
    Q_INVOKABLE void set(const QString& field, const QVariant& value);
    // A choice's options in order: {value, label}.
    Q_INVOKABLE QVariantList options(const QString& field) const;
    // The line under a row that follows its value ("" when it has none).
    Q_INVOKABLE QString detail(const QString& field) const;
    // The hot keys that have a combination, "Ctrl+Alt+P Put the pets away · ...".
    Q_INVOKABLE QString hotkeySummary() const;

    // Each hot key in order: {id, title, keys, taken}, keys "Off" where it has no combination,
    // taken when another program holds them.
    Q_INVOKABLE QVariantList hotkeys() const;
    // What the hot keys' card says of them: where they work, and how to change one.
    Q_INVOKABLE QString hotkeysSubtitle() const;
    // Back to the built-in combination, switched on: two changes, the combination first.
    Q_INVOKABLE void resetHotkey(const QString& action);
    // Records the typed keys for `action` (stored, then switched on: two changes); else the
    // sentence saying why not: no Ctrl, Alt or Super held, a key hot keys cannot use, or keys
    // another action has.
    Q_INVOKABLE QString recordHotkey(const QString& action, int keysym, int key, int modifiers);
    Q_INVOKABLE void switchOffHotkey(const QString& action);

    // The snippets of "agent" or "shell": {caption, text}.
    Q_INVOKABLE QVariantList snippets(const QString& kind) const;
    Q_INVOKABLE void copy(const QString& text) const;
    // A page of our website ("support"); empty when no site is configured.
    Q_INVOKABLE QString page(const QString& path) const;

    // The application's languages (`pets` false) or the pets': the entry that follows ("") and
    // then every offered language, {value, label}.
    Q_INVOKABLE QVariantList languages(bool pets) const;
    Q_INVOKABLE QString language(bool pets) const;
    // Stores the choice for the next start ("" follows again); false, storing nothing, for a
    // language not ready to be the application's.
    Q_INVOKABLE bool chooseLanguage(bool pets, const QString& code);
    Q_INVOKABLE void relaunch() { surroundings_.relaunch(); }

    // Every permission (`pendingOnly` false) or those still waited for: {id, title, why,
    // status, statusText}; status is "notDetermined", "granted" or "denied".
    Q_INVOKABLE QVariantList permissions(bool pendingOnly) const;
    Q_INVOKABLE void requestPermission(const QString& id);
    Q_INVOKABLE void dismissPermission(const QString& id);
    Q_INVOKABLE void openPermissionSettings(const QString& id);

    // "Hear it": the sample pet's voice babbling a greeting, talking sounds on or not.
    Q_INVOKABLE void hearIt();
    // The volume slider was let go: a pop at the new volume, only while sounds are on.
    Q_INVOKABLE void volumeReleased();

    // Whether to show the home display section: two displays or more, pets not kept on the main one.
    Q_INVOKABLE bool showsHomeDisplays() const;
    // For everyone's home ("homeDisplay"): "" for every display, then each display.
    Q_INVOKABLE QVariantList displays() const;
    // Each pet {id, name, choice}: choice "" follows everyone's, "*" every display, else a display.
    Q_INVOKABLE QVariantList petHomes() const;
    Q_INVOKABLE QVariantList petHomeOptions() const;
    Q_INVOKABLE void setPetHome(const QString& pet, const QString& choice);

    // Integrations: the names of the ready-made actions, the keys of "Hold what I copied" ("" when
    // it has none), the agent test and the agent helper's options.
    Q_INVOKABLE QStringList actionNames() const;
    Q_INVOKABLE QString holdKeys() const;
    // {refused: why no pet would show it, held: until when quiet hours hold it}, each empty when not so.
    Q_INVOKABLE QVariantMap sendAgentTest();
    Q_INVOKABLE void agentOptions();
    Q_INVOKABLE void openKeyboardSettings() { surroundings_.openKeyboardSettings(); }

    // About: the packs applied ("" for none) joined by " · ", whether others wait for a restart,
    // the notices ("" when they cannot be read) and the note of a run that ended unexpectedly ("").
    Q_INVOKABLE QString packsLine() const;
    Q_INVOKABLE bool packsChanged() const { return surroundings_.packsChanged(); }
    // The packs passed over for their signature, named in a sentence; "" for none.
    Q_INVOKABLE QString forgedPacksLine() const;
    Q_INVOKABLE QString licences() const;
    Q_INVOKABLE QString unexpectedNotice() const;
    // Its note comes with `diagnosticsExported`.
    Q_INVOKABLE void exportDiagnostics();
    Q_INVOKABLE void showDiagnostics() { surroundings_.showDiagnostics(); }
    // The event of a trail line, "2026-12-19T07:42:06Z chase started" giving "chase started": the
    // text after the first blank; a line without one is the event whole.
    static std::string trailEvent(std::string_view line);

    // Privacy's ways on: the Friends app in the panel, and forgetting the time recap.
    Q_INVOKABLE void openFriends();
    Q_INVOKABLE void clearTimeRecap() { surroundings_.clearTimeRecap(); }

    Q_INVOKABLE bool opensAtLogin() const { return surroundings_.opensAtLogin(); }
    Q_INVOKABLE void setOpensAtLogin(bool open);

    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void diagnosticsExported(const QString& note);

private:
    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    SettingsSurroundings& surroundings_;
    WindowRouter& router_;
    int revision_ = 0;
};

} // namespace kobble::ui
