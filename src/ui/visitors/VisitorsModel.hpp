#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kobble::ui {

class VisitorsSurroundings;
class WindowHousehold;

// The visitors window's view model (the context property `visitors`): today's stray at the door
// and the household's event with its rehearsals, show night and finale vote, read afresh from the
// model's household on every copy (bindings name `revision`). Every change goes to the engine;
// the window shows it once the household comes back. Ids are UUID text.
class VisitorsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `household` and `visitors` outlive the view model.
    VisitorsModel(WindowHousehold& household, VisitorsSurroundings& visitors, QObject* parent = nullptr)
        : QObject(parent), household_(household), visitors_(visitors) {}

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // {atDoor: false} or {atDoor, id, name, status, arrived, line, hint, timeLeft, feeds, asked, canFeed, feedLabel}.
    Q_INVOKABLE QVariantMap stray() const;
    // {title, range ("" without an event), event: false} or with {event, running, heading, body,
    //  showChip, reminded, remindLabel, line, performers: [pet id], finale: {choice, footer,
    //  finalists: [{id, name, picked, enabled}]} or absent}.
    Q_INVOKABLE QVariantMap event() const;

    // {title, streak, catchUp, note, todayLine, days: [{index, header, label, symbol, frog (fur
    //  without "#", "" unless rare), rare, finale, mystery, today, claimed, claimable}],
    //  extras: [{label, item, index (-1 for lost and found)}], extrasOpen}.
    Q_INVOKABLE QVariantMap checkIn() const;

    Q_INVOKABLE void feed();
    Q_INVOKABLE void acceptStray();
    Q_INVOKABLE void shoo();
    Q_INVOKABLE void remindShowNight(bool on);
    Q_INVOKABLE void pickFinale(const QString& pet);
    Q_INVOKABLE void claimCheckIn();
    // A missed event day's item (with its day index) or a lost-and-found item (index -1).
    Q_INVOKABLE void claimExtra(const QString& item, int eventIndex);

Q_SIGNALS:
    void changed();

private:
    WindowHousehold& household_;
    VisitorsSurroundings& visitors_;
    int revision_ = 0;
};

} // namespace kobble::ui
