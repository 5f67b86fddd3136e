/*
 * Answers the settings window's questions from the model, the services, the packs and the
 * languages, and passes the user's choices back to them. Most methods forward a single call and
 * keep no copy, so the window sees the state of that moment. The engine and the language store may
 * be absent; the methods that need them then give an empty answer or do nothing. Files take a
 * longer way: the diagnostics go through the chooser to writeDiagnostics(), the export through the
 * household's backups, and both report by callback.
 */
#include "ui/settings/ModelSettingsSurroundings.hpp"

#include "app/backups/HouseholdBackups.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/held/HeldItem.hpp"
#include "app/held/HeldItems.hpp"
#include "app/language/AppLanguage.hpp"
#include "app/model/AppModel.hpp"
#include "app/packs/ContentPacks.hpp"
#include "app/services/Services.hpp"
#include "app/shell/ShellActions.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/backups/Backups.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/payload/AgentUpdate.hpp"
#include "ui/settings/BackupLists.hpp"
#include "ui/settings/SettingsViews.hpp"

#include <QDateTime>
#include <QStandardPaths>
#include <QUrl>

namespace kobble::ui {

namespace fs = std::filesystem;

// Goes by the computer's own time zone, so the day in a file name matches the user's calendar.
// Year first also makes such names sort by date.
std::string localDay(core::Date date) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.secondsSince1970 * 1000))
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

// Uses the home folder when the platform names no documents folder. The error_code overloads keep
// file system errors from throwing.
fs::path freshDocument(const std::string& stem, const std::string& extension, core::Date now) {
    QString where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const fs::path folder = where.toStdString();
    std::error_code made;
    fs::create_directories(folder, made);
    const std::string day = localDay(now);
    for (int n = 1;; ++n) {
        const std::string name = stem + " " + day + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
        std::error_code error;
        // When the check itself fails, exists() returns false, so that name is taken and the loop
        // ends instead of counting on.
        if (!fs::exists(folder / name, error)) return folder / name;
    }
}

namespace {

// The downloads folder and the contacts are the user's own files, which no permission guards on
// this desktop; whether they can be read is the sources' answer, not yet known before they run.
std::optional<signals::PermissionStatus> sourcesSee(app::PermissionNeed need, const signals::SignalSnapshot& snapshot) {
    // An empty answer makes permissions() fall back to the model's own status for that need.
    switch (need) {
    case app::PermissionNeed::downloads: return snapshot.downloadsAccess;
    case app::PermissionNeed::contacts: return snapshot.contactsAccess;
    default: return std::nullopt;
    }
}

// The language setters return nothing to the window, so a choice that could not be stored is told
// in the log.
void stored(const std::expected<void, std::string>& done) {
    if (!done) core::log(core::LogLevel::info, "settings", done.error());
}

} // namespace

// The model, services, packs and backups are kept by reference and have to outlive this object.
// `language` may be null, and the four language methods test for that.
ModelSettingsSurroundings::ModelSettingsSurroundings(app::AppModel& model, const app::Services& services,
                                                     const app::ContentPacks& packs, app::HouseholdBackups& backups,
                                                     std::shared_ptr<app::AppLanguage> language,
                                                     std::optional<std::string> domain)
    : model_(model), services_(services), packs_(packs), backups_(backups), language_(std::move(language)),
      domain_(std::move(domain)) {}

// Zero also stands for an engine that isn't there yet or any more.
int ModelSettingsSurroundings::petsOut() const {
    const auto& engine = model_.engine();
    return engine ? static_cast<int>(engine->brain.household.outZida().size()) : 0;
}

// Strays are left out. The id goes out as text, the form setPetHome() parses back.
std::vector<std::pair<std::string, std::string>> ModelSettingsSurroundings::pets() const {
    std::vector<std::pair<std::string, std::string>> pets;
    if (const auto& engine = model_.engine()) {
        for (const brain::Pet& pet : engine->brain.household.zida) {
            if (!pet.isStray) pets.emplace_back(pet.id.text(), pet.name);
        }
    }
    return pets;
}

std::optional<SettingsSurroundings::SamplePet> ModelSettingsSurroundings::samplePet() const {
    const auto& engine = model_.engine();
    if (!engine) return std::nullopt;
    const brain::Household& household = engine->brain.household;
    const auto out = household.outZida();
    // The first pet that is out wins, otherwise the first of the household. With A and B in the
    // household and B alone out, the sample is B; with neither out it is A. An empty household
    // gives no sample. Unlike pets(), this doesn't filter strays.
    const brain::Pet* pet = !out.empty() ? household.pet(out.front().id) : !household.zida.empty() ? &household.zida.front() : nullptr;
    if (pet == nullptr) return std::nullopt;
    // The pitch is derived from the pet's id, so the same pet gives the same input to the voice
    // each time.
    return SamplePet{pet->kind, audio::PetVoice::pitchFor(pet->id)};
}

bool ModelSettingsSurroundings::aiAvailable() const { return model_.aiAvailable(); }

// Without a language store this reads as no language chosen.
std::optional<std::string> ModelSettingsSurroundings::appLanguage() const {
    return language_ ? language_->chosen() : std::nullopt;
}

// The code is handed on as it is, an empty one included; without a store the call does nothing.
void ModelSettingsSurroundings::chooseAppLanguage(std::optional<std::string> code) {
    if (language_) stored(language_->choose(std::move(code)));
}

std::optional<std::string> ModelSettingsSurroundings::petLanguage() const {
    return language_ ? language_->petChosen() : std::nullopt;
}

void ModelSettingsSurroundings::choosePetLanguage(std::optional<std::string> code) {
    if (language_) stored(language_->chooseZida(std::move(code)));
}

std::vector<std::pair<app::PermissionNeed, signals::PermissionStatus>> ModelSettingsSurroundings::permissions() const {
    // Taken once before the loop, so the downloads and contacts answers come from the same moment.
    const signals::SignalSnapshot snapshot = model_.doors().desktop.snapshot();
    std::vector<std::pair<app::PermissionNeed, signals::PermissionStatus>> states;
    // Walks the enum's own ids, so a newly added need is listed without a change here. That is
    // also why the parsed id is dereferenced without a test.
    for (const auto id : core::EnumIds<app::PermissionNeed>::ids) {
        const auto need = *core::enumFromId<app::PermissionNeed>(id);
        // What the sources saw takes precedence over the model. value_or() evaluates its argument
        // first, so permissionStatus() is called for each need, even where its answer is not used.
        states.emplace_back(need, sourcesSee(need, snapshot).value_or(model_.permissionStatus(need)));
    }
    return states;
}

std::vector<app::PermissionNeed> ModelSettingsSurroundings::pendingPermissions() const { return model_.pendingPermissions(); }

void ModelSettingsSurroundings::requestPermission(app::PermissionNeed need) { model_.requestPermission(need); }

void ModelSettingsSurroundings::dismissPermission(app::PermissionNeed need) { model_.dismissPermission(need); }

void ModelSettingsSurroundings::openPermissionSettings(app::PermissionNeed need) { model_.openPrivacySettings(need); }

bool ModelSettingsSurroundings::soundsAllowedNow() const { return services_.stage->soundsAllowedNow(); }

std::vector<std::pair<std::string, std::string>> ModelSettingsSurroundings::displays() const { return namedDisplays(model_); }

void ModelSettingsSurroundings::setPetHome(const std::string& pet, std::optional<std::string> display) {
    // Text that isn't a valid id is ignored without a word. An empty `display` is passed on as it
    // is.
    if (const auto id = core::Uuid::parse(pet)) model_.displays().setHomeChoice(std::move(display), *id);
}

std::vector<std::string> ModelSettingsSurroundings::appliedPacks() const { return packs_.applied(); }

bool ModelSettingsSurroundings::packsChanged() const { return packs_.changedSinceStart(); }

std::vector<std::string> ModelSettingsSurroundings::forgedPacks() const { return packs_.forged(); }

// Returns as soon as the chooser is asked; the rest happens in its callback. `done` receives the
// note writeDiagnostics() returns.
void ModelSettingsSurroundings::exportDiagnostics(std::function<void(std::string note)> done) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested name carries today's date. Without a documents folder no start folder is
    // given, and the chooser is left to its own.
    const app::FileAsk ask{.kind = app::FileAsk::Kind::saveFile,
                           .title = content::L("Export diagnostics"),
                           .acceptLabel = content::L("Export"),
                           .startFolder = documents.isEmpty() ? std::nullopt : std::optional(documents.toStdString()),
                           .suggestedName = "Kobble diagnostics " + localDay(model_.clock()->now()) + ".zip",
                           .filters = {{content::L("Zip archive"), {"*.zip"}}}};
    // The chooser has three answers: a path, which is written to; a value holding no path, which
    // ends here without calling `done`; and no value at all, which passes an empty target so that
    // writeDiagnostics() picks the place.
    services_.files->choose(ask, [this, alive = std::weak_ptr(alive_), done = std::move(done)](app::FileChosen chosen) {
        // The weak pointer expires with this object, so it is tested before anything touches
        // `this`. Moving the test below the write would call into a destroyed object.
        if (alive.expired() || (chosen && !*chosen)) return;
        done(writeDiagnostics(chosen ? std::optional<std::filesystem::path>(**chosen) : std::nullopt));
    });
}

// Sends a made-up waiting agent through ShellActions and returns its result untouched, error text
// included.
std::expected<std::optional<std::string>, std::string> ModelSettingsSurroundings::sendAgentTest() {
    return app::ShellActions(model_, services_).agentStatus(content::L("Test agent"), signals::AgentUpdate::Event::waiting,
                                                 content::L("Wants a yes or a no"));
}

void ModelSettingsSurroundings::openKeyboardSettings() {
    // GNOME's, KDE's, Xfce's and MATE's keyboard settings, the first one installed.
    services_.shell->openApplication(
        {"gnome-keyboard-panel.desktop", "kcm_keys.desktop", "xfce-keyboard-settings.desktop", "mate-keybinding.desktop"});
}

void ModelSettingsSurroundings::clearTimeRecap() { model_.usage().clearTimeRecap(); }

std::string ModelSettingsSurroundings::version() const {
    // Named places let a translation put the two values in another order.
    return content::L("Version {version} (build {build})", {{"version", KOBBLE_VERSION}, {"build", KOBBLE_BUILD}});
}

// An empty string means there is no domain, so a caller has to test for it before building an
// address.
std::string ModelSettingsSurroundings::domain() const { return domain_.value_or(""); }

// The order matters: the service is asked whether it does nothing before its items are read.
bool ModelSettingsSurroundings::petsHoldSomething() const {
    const auto& held = model_.services().heldItems;
    return !held.doesNothing() && !held->heldItems().empty();
}

bool ModelSettingsSurroundings::restorePending() const { return persistence::Backups::hasPendingRestore(); }

void ModelSettingsSurroundings::openURL(const std::string& url) { services_.shell->openURL(url); }

void ModelSettingsSurroundings::chooseFile(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) {
    chooseInDocuments(*services_.files, ask, std::move(done));
}

// The extension is settled now, from the protection state at the time of the call, while the path
// is settled later by `target`. A path the user chose is used unchanged; otherwise freshDocument()
// finds a free name.
void ModelSettingsSurroundings::exportData(const std::optional<fs::path>& chosen, std::function<void(std::string)> said) {
    const core::Date now = model_.clock()->now();
    const std::string extension = backups_.protection() == app::BackupProtection::on ? ".kobbleexport" : ".json";
    auto target = [chosen, now, extension] { return chosen ? *chosen : freshDocument("Kobble export", extension, now); };
    // Needs no alive_ test, as exportDiagnostics() does, because it captures the shell service and
    // not `this`. The services still have to be there when the answer comes.
    backups_.exportHousehold(std::move(target), chosen.has_value(), [&shell = services_.shell, said = std::move(said)](std::optional<fs::path> written) {
        if (!written) return said(content::L("Couldn't export your data."));
        shell->reveal(QUrl::fromLocalFile(QString::fromStdString(written->string())).toString().toStdString());
        // For /home/me/Documents/a.json the message names "a.json" and "Documents", not the whole
        // path.
        said(content::L("Saved “{file}” in {folder}.",
                        {{"file", written->filename().string()}, {"folder", written->parent_path().filename().string()}}));
    });
}

} // namespace kobble::ui
