#pragma once

#include "app/doors/Doors.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "ui/helpers/HelperPreview.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/OptionEdits.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::ui {

// The helper settings' view model (the context property `helperSettings`): one helper's options
// page and the catalogue of every helper, read afresh from the model at each call; bindings name
// `revision`, which moves after every change. Views keep no copy and store nothing: each action
// goes to the model, which stores the preferences and hands them to the helper centre.
class HelperSettingsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using Pet = HelperWindowsSurroundings::Pet;

    // Reads and stores through `doors`, opens and closes the options' windows through their
    // window door and reaches the rest through `surroundings`; both outlive it.
    HelperSettingsModel(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr);

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;

    // {found, id, name, uses, on, comingSoon, changed, preview, trigger, sections: {...}, options:
    // [editor], who: {title, isDefault, pets: [{id, name, selected}]}, how: {isDefault, chips},
    // sound: {isDefault, on}, snippets: [{caption, text}] (the finished-commands helper's)}; {found: false} for a helper the catalogue lacks.
    Q_INVOKABLE QVariantMap options(const QString& helperId) const;
    // {lead, groups: [{id, name, count, selected}], summary, cards: [{id, name, text, status, need}]}.
    Q_INVOKABLE QVariantMap catalogue(const QString& group) const;
    Q_INVOKABLE QStringList zones() const;
    Q_INVOKABLE QString zone() const { return QString::fromStdString(surroundings_.zone()); }

    // One helper as a line of a list: {id, name, what, changed, on, comingSoon, state: {kind
    // ("soon", "offline", "need" or ""), text}, switchName, optionsName}.
    Q_INVOKABLE QVariantMap row(const QString& helperId) const;
    Q_INVOKABLE void grantNeed(const QString& helperId);
    // The set-up card: {groups: [{id, name, selected}], changes, resetTitle}; its actions answer
    // with the outcome its banner shows.
    Q_INVOKABLE QVariantMap setupCard() const;
    Q_INVOKABLE QVariant pickGroup(const QString& groupId);
    Q_INVOKABLE QVariant resetChanges();
    // The delivery screen: {rows: [{id, title, sub, selected}], quiet: [{key, title, sub, on}],
    // quietHours, from: {hour, minute}, to: {hour, minute}}.
    Q_INVOKABLE QVariantMap delivery() const;
    // "mixed" or a delivery style's id.
    Q_INVOKABLE void chooseDelivery(const QString& id);
    // A quiet rule by its key ("quietCalls", ...), or "helperTips", which is a setting.
    Q_INVOKABLE void setQuiet(const QString& key, bool on);
    // "from" or "to".
    Q_INVOKABLE void setQuietTime(const QString& which, int hour, int minute);

    Q_INVOKABLE void setHelper(const QString& helperId, bool on);
    // Drops the helper's whole setting: on or off, options, pet, style and sound.
    Q_INVOKABLE void resetHelper(const QString& helperId);
    Q_INVOKABLE void done(const QString& helperId);
    Q_INVOKABLE void openOptions(const QString& helperId);
    Q_INVOKABLE void copy(const QString& text) const { surroundings_.copy(text); }

    // The option editors; each stores at once.
    Q_INVOKABLE void chooseOne(const QString& helperId, const QString& optionId, const QString& value);
    Q_INVOKABLE void switchOption(const QString& helperId, const QString& optionId, bool on);
    Q_INVOKABLE void toggleChoice(const QString& helperId, const QString& optionId, const QString& value);
    Q_INVOKABLE void setText(const QString& helperId, const QString& optionId, const QString& text);
    Q_INVOKABLE void setTime(const QString& helperId, const QString& optionId, int hour, int minute);
    Q_INVOKABLE void resetOption(const QString& helperId, const QString& optionId);
    // False, storing nothing, for a name that is empty once its "|" are gone.
    Q_INVOKABLE bool addPerson(const QString& helperId, const QString& optionId, const QString& name, const QString& zone);
    Q_INVOKABLE void removeEntry(const QString& helperId, const QString& optionId, const QString& entry);
    Q_INVOKABLE void pickFolder() {
        surroundings_.pickExportFolder([this] { refresh(); });
    }
    // Calendars or reminder lists: all of them, or one by id.
    Q_INVOKABLE void switchAllSources(const QString& helperId, const QString& optionId, bool on);
    Q_INVOKABLE void switchSource(const QString& helperId, const QString& optionId, const QString& id, bool on);
    Q_INVOKABLE void addApps(const QString& helperId, const QString& optionId);

    // Who brings the alerts, how, and with a sound.
    Q_INVOKABLE void choosePet(const QString& helperId, const QString& petId);
    Q_INVOKABLE void chooseStyle(const QString& helperId, const QString& style);
    Q_INVOKABLE void setSound(const QString& helperId, bool on);
    // "pet", "delivery" or "sound".
    Q_INVOKABLE void resetChoice(const QString& helperId, const QString& what);

Q_SIGNALS:
    void changed();

private:
    const content::HelperDefinition* helper(const QString& id) const;
    const content::HelperOptionDefinition* option(const content::HelperDefinition& helper, const QString& id) const;
    void changePreferences(const std::function<void(helpers::HelperPreferences&)>& change);
    void setOption(const std::string& helperId, const std::string& optionId, std::optional<std::string> value);
    void store(const std::string& helperId, const std::function<void(helpers::HelperSetting&)>& change);
    QVariantMap editor(const content::HelperDefinition& helper, const content::HelperOptionDefinition& option,
                       const helpers::HelperSetting& setting) const;
    // The calendars or reminder lists the sources read, {id, title} in the order they first come.
    std::vector<std::pair<std::string, std::string>> sources(const content::HelperOptionDefinition& option) const;
    std::vector<std::string> sourceIds(const content::HelperOptionDefinition& option) const;
    // What the preview's sentence reads of the calendar and the clock.
    helperPreview::CalendarReads calendar() const;
    // The calendars or lists the option chooses until the user changes it.
    static optionEdits::Selection defaultSelection(const content::HelperDefinition& helper,
                                                   const content::HelperOptionDefinition& option);
    QVariantMap who(const content::HelperDefinition& helper, const helpers::HelperSetting& setting) const;

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const app::OnlineState& online_;
    const app::DesktopSituation& desktop_;
    app::WindowDoor& windows_;
    HelperWindowsSurroundings& surroundings_;
    int revision_ = 0;
};

} // namespace kobble::ui
