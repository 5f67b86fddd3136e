#pragma once

#include "app/doors/Doors.hpp"
#include "helpers/lists/ListFormat.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <utility>

namespace kobble::helpers {
struct ListEntry;
struct OptionList;
} // namespace kobble::helpers

namespace kobble::ui {

// The editors of a helper's list options (the context property `optionLists`): the sites and
// servers to check, feeds, countdowns, check-ins, currency pairs, flights and words. The list is
// read afresh from the option's text at every call, and every add, remove or undo writes the
// whole text back at once and answers with the notice the editor shows, an undo among its
// choices. The fields the user types into are the view's.
class OptionLists final : public QObject {
    Q_OBJECT

public:
    // Reads and stores through `doors` and writes days, times and money through `surroundings`, which
    // outlive it.
    OptionLists(const app::Doors& doors, HelperWindowsSurroundings& surroundings, QObject* parent = nullptr);

    // {format, title, rows, limit, emptyText, chips, removeOnly, fields ("nameValue", "value",
    // "nameDay", "nameTime", "rates" or "none"), namePlaceholder, nameLabel, valuePlaceholder}.
    Q_INVOKABLE QVariantMap list(const QString& helper, const QString& option) const;
    // `input`: {name, value, other, day (ms since 1970), minuteOfDay}. The notice, with
    // `added` when the entry went in and `refocus` when the field should take the keys again.
    Q_INVOKABLE QVariantMap add(const QString& helper, const QString& option, const QVariantMap& input);
    // Null when the entry is gone already.
    Q_INVOKABLE QVariant remove(const QString& helper, const QString& option, const QString& entry);
    // The notice's undo: null when there is nothing left to undo.
    Q_INVOKABLE QVariant undo(const QString& helper, const QString& option, const QVariantMap& notice);
    // The note under a helper's options on how its list is read: followed feeds once one reads,
    // port checks once one is listed; empty otherwise. Only what the user stored counts.
    Q_INVOKABLE QString note(const QString& helper) const;
    // The currency pickers: [{value, label}] and where they start, {from, to}.
    Q_INVOKABLE QVariantList currencies() const;
    Q_INVOKABLE QVariantMap startingRates() const;

    // What a problem reads as: its title and detail.
    static std::pair<std::string, std::optional<std::string>> words(const helpers::ListProblem& problem,
                                                                    helpers::ListFormat format);

Q_SIGNALS:
    void changed();

private:
    struct Opened;
    std::optional<Opened> open(const QString& helper, const QString& option) const;
    std::string title(const helpers::ListEntry& entry, helpers::ListFormat format) const;
    std::optional<std::string> subtitle(const helpers::ListEntry& entry, helpers::ListFormat format) const;
    QVariantMap notice(bool success, const std::string& title, const std::optional<std::string>& detail,
                       const std::string& highlight, QVariantMap undo);
    void store(const QString& helper, const QString& option, const helpers::OptionList& list);

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    HelperWindowsSurroundings& surroundings_;
    int notices_ = 0;
};

} // namespace kobble::ui
