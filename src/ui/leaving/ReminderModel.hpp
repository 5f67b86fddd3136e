#pragma once

#include "helpers/state/HelperState.hpp"
#include "ui/leaving/ReminderSheet.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

class WindowHousehold;

class LeavingSurroundings;

// The remind-me sheet's view model (the context property `reminderSheet`), for the quick input
// window and the reminders app's card alike. The text, the due time, the repeat and whether a
// time was read from the text are the sheet's own; dates cross to QML as milliseconds since 1970.
// Reminders are added and marked done through the model; bindings name `revision`, which moves
// whenever the pending reminders may have changed.
class ReminderModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static constexpr const char* window = "quick";

    // `household` and `surroundings` outlive the view model.
    ReminderModel(WindowHousehold& household, LeavingSurroundings& surroundings, QObject* parent = nullptr)
        : QObject(parent), household_(household), surroundings_(surroundings) {}

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    Q_INVOKABLE double now() const;
    Q_INVOKABLE double defaultDue() const;
    // [{label, at, primary}], `primary` for a pick within a minute of `due`.
    Q_INVOKABLE QVariantList quickPicks(double due) const;
    // The due time read from the typed text; undefined when it names none.
    Q_INVOKABLE QVariant typedDue(const QString& text) const;
    Q_INVOKABLE QString summary(double due, const QString& repeat) const;
    Q_INVOKABLE QString cleanText(const QString& text, bool typedTime) const;
    // [{id, label}] in the menu's order.
    Q_INVOKABLE QVariantList repeats() const;
    // `due` on the day of `day` (at its time of day), or at `hour`:`minute` of its own day;
    // never before now.
    Q_INVOKABLE double onDay(double due, double day) const;
    Q_INVOKABLE double atTime(double due, int hour, int minute) const;
    Q_INVOKABLE int hour(double due) const;
    Q_INVOKABLE int minute(double due) const;
    Q_INVOKABLE QString when(double due) const;
    // The month of `shown` as six weeks from Sunday: [{day, at, inMonth, past, chosen}], and its title.
    Q_INVOKABLE QVariantMap month(double shown, double due) const;
    // Stores the reminder unless its text is empty; true when it went to the model.
    Q_INVOKABLE bool submit(const QString& text, double due, const QString& repeat, bool typedTime, bool inPanel);
    // [{id, text, when, repeats, removeLabel}].
    Q_INVOKABLE QVariantList upcoming(bool inPanel) const;
    Q_INVOKABLE void remove(const QString& reminder);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    core::Date date(double milliseconds) const;
    WindowHousehold& household_;
    LeavingSurroundings& surroundings_;
    int revision_ = 0;
};

} // namespace kobble::ui
