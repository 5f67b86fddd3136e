#pragma once

#include "ui/kit/OutcomeRunner.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace kobble::ui {

class FriendsAppsSurroundings;
class WindowHousehold;

// The atlas page's view model (the context property `atlas`): its list of the home, the places and
// the friends' cottages under a filter and a query, the cards of a selected pin, sending a pet on
// vacation and calling one back. The page keeps its own filter, query and selection.
class AtlasModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* sending READ sending CONSTANT)
    Q_PROPERTY(kobble::ui::OutcomeRunner* recall READ recall CONSTANT)

public:
    // `household` and `surroundings` outlive the view model.
    AtlasModel(const WindowHousehold& household, FriendsAppsSurroundings& surroundings, QObject* parent = nullptr);
    // On a clock of the caller's for both runners (tests drive it by hand).
    AtlasModel(const WindowHousehold& household, FriendsAppsSurroundings& surroundings, OutcomeFeedback::Clock clock,
               QObject* parent = nullptr);

    int revision() const { return revision_; }
    void refresh();
    OutcomeRunner* sending() { return &sending_; }
    OutcomeRunner* recall() { return &recall_; }

    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;
    // [{value, label}] in the picker's order.
    Q_INVOKABLE QVariantList filters() const;
    // [{key, title, subtitle, symbol, x, y, tint, label, pets: [{id, out}]}]: x and y where its pin
    // stands on the map (0 to 1), a cottage's label for screen readers, the pets its pin shows
    Q_INVOKABLE QVariantList entries(const QString& filter, const QString& query) const;
    // Whether the pin still stands on the atlas: a friend's cottage goes with the friend, say when
    // the user goes offline; the home and the places stay.
    Q_INVOKABLE bool stillListed(const QString& pin) const;
    // {id, name, blurb, symbol, tint, vacationers: [{id, name, line, spoken}], ready: [{id, name}],
    //  full, limitLine}; empty for a place the atlas does not have.
    Q_INVOKABLE QVariantMap placeCard(const QString& place) const;
    // The card of a friend of the atlas (see atlas::friendCard); empty for a friend it does not list.
    Q_INVOKABLE QVariantMap friendCard(const QString& friendID) const;
    // [{id, name, line, spoken, target}] of the pets away, in household order: `line` says where
    // ("at Sam's"), `target` is the key of the pin of where they are, empty when the atlas does not
    // show it.
    Q_INVOKABLE QVariantList awayRows() const;
    // [{id, name, status, label}] of the pets at home.
    Q_INVOKABLE QVariantList homePets() const;
    // The places own pets holiday at, in the atlas's order: the map's trails run to them.
    Q_INVOKABLE QStringList trails() const;
    // [{value, label}] of the vacation lengths.
    Q_INVOKABLE QVariantList lengths() const;
    // Sends the pet (the first ready one when none is named) for `hours`; the outcome shows on
    // `sending`.
    Q_INVOKABLE void send(const QString& place, const QString& pet, int hours);
    Q_INVOKABLE void callBack(const QString& pet);
    Q_INVOKABLE void openProfile(const QString& pet);
    // Opens the atlas window on the selection and the map's viewport (as the map hands it off).
    Q_INVOKABLE void expand(const QString& selection, const QVariantMap& viewport = {});
    Q_INVOKABLE QVariantMap handedViewport() const { return handedViewport_; }
    Q_INVOKABLE void openFriends();

Q_SIGNALS:
    void changed();
    // A sending went well: the page forgets the pet it had chosen.
    void sent();

private:
    const WindowHousehold& household_;
    FriendsAppsSurroundings& surroundings_;
    OutcomeRunner sending_;
    OutcomeRunner recall_;
    int revision_ = 0;
    QVariantMap handedViewport_;
};

} // namespace kobble::ui
