#pragma once

#include "app/doors/Doors.hpp"
#include "ui/planner/PlannerDesktop.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// Only named here: moc reads this header and stops at the standard library's concepts.
namespace kobble::app {
class Planner;
}
namespace kobble::helpers {
struct SchoolPlan;
}

namespace kobble::ui {

// The school planner window's view model (the context property `planner`). It keeps no copy of
// the plan: every read takes the model's plan, the moment and the user's calendar afresh, and
// every change starts from a fresh copy and goes back whole through `storePlan`. What it keeps is
// the window's own state: the open editor's draft. Bindings name `revision`, which moves with
// every change made here and every opening. Ids are UUID text; dates cross as milliseconds since
// 1970.
class PlannerModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // "class", "assignment", "exam" or "" while no editor is open.
    Q_PROPERTY(QString editing READ editing NOTIFY changed)

public:
    // Reads the time through `doors`, the plan through `planner` and opens pages through
    // `desktop`; all outlive it.
    PlannerModel(const app::Doors& doors, app::Planner& planner, PlannerDesktop& desktop, QObject* parent = nullptr);
    ~PlannerModel() override;

    int revision() const { return revision_; }
    QString editing() const;
    // The plan changed elsewhere (a calendar link read): redraw.
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // A new window: no editor open.
    Q_INVOKABLE void opened();

    // {hint, hours: [{y, label}], days: [{x, width, name}], blocks: [{id, x, y, width, height,
    // name, room, color, accessible}]} for a grid of that size.
    Q_INVOKABLE QVariantMap week(double width, double height) const;
    // {hint, rows: [{group, id, title, done, className, classColor, tag, link, due, tickName,
    // openName, editName}]}: the due groups' rows one after another, each naming its group.
    Q_INVOKABLE QVariantMap assignments() const;
    // {hint, rows: [{id, badge, danger, title, detail}]}.
    Q_INVOKABLE QVariantMap exams() const;
    // [{id, name, placeholder, start, end, startText, endText, isBreak, endCanGoBack, removeName}].
    Q_INVOKABLE QVariantList terms() const;
    // The first of this month, and of the month `months` from `month` (`month` when none).
    Q_INVOKABLE double thisMonth() const;
    Q_INVOKABLE double today() const;
    Q_INVOKABLE double shiftMonth(double month, int months) const;
    // {title, headers, cells: [{blank, date, number, today, selected, dots, accessible}],
    // day: {title, nothing, rows: [{icon, text}]}}.
    Q_INVOKABLE QVariantMap month(double month, double selected) const;

    // The calendar guide's sources: [{id, title, badge, color, path, tip ("" for none)}].
    Q_INVOKABLE QVariantList guide() const;

    Q_INVOKABLE void toggleDone(const QString& id);
    Q_INVOKABLE void openLink(const QString& id);
    Q_INVOKABLE void addTerm(bool isBreak);
    // "name" (a text), or "startDays" or "endDays" (whole days to move the date by).
    Q_INVOKABLE void changeTerm(const QString& id, const QString& field, const QVariant& value);
    Q_INVOKABLE void removeTerm(const QString& id);

    // Opens an editor: "class", "assignment" or "exam", on the record with that id, or on a new
    // record for an empty id.
    Q_INVOKABLE void edit(const QString& kind, const QString& id);
    // The draft: {isNew, title, canSave, fields of the record, and the editor's own lists}.
    Q_INVOKABLE QVariantMap draft() const;
    // Changes one field of the draft: name, room, teacher, color, start, end ("hh:mm"), title,
    // notes, kind, classID ("" for none), due, at (milliseconds), minutes; "day" toggles a weekday
    // and "length" steps the exam's length by ±1.
    Q_INVOKABLE void setDraft(const QString& field, const QVariant& value);
    // Saves the draft when it may be saved, and closes the editor; false when it may not.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void removeEdited();
    Q_INVOKABLE void closeEditor();

Q_SIGNALS:
    void changed();

private:
    struct Draft;
    void store(helpers::SchoolPlan plan);
    void bump();

    const brain::BrainClock& clock_;
    app::Planner& planner_;
    PlannerDesktop& desktop_;
    std::unique_ptr<Draft> draft_;
    int revision_ = 0;
};

} // namespace kobble::ui
