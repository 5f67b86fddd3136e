#pragma once

#include "app/doors/Doors.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kobble::ui {

class LeavingSurroundings;

// The leaving letter's view model (the context property `letters`): the letter of a pet that
// moved into its box and the win-back card beside it, read afresh from the model's household on
// every copy (bindings name `revision`). It keeps nothing of its own: a step or a treat goes to
// the brain, and the card changes once the household comes back.
class LetterModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // The lofi step's chimes: this many, this far apart; the user's sound setting comes back after.
    static constexpr int chimes = 5;
    static constexpr double chimeSpacing = 1.2;
    static constexpr double soundsRestoredAfter = 7;

    // Reads the household and the user's sound setting and hands the steps, the treats and the
    // chimes' timing through the model's doors; the sounds and the time of day through
    // `surroundings`.
    LetterModel(const app::Doors& doors, LeavingSurroundings& surroundings, QObject* parent = nullptr);

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // {found, name, signature, inBox, title, since ("" when home), trust, trustNumber, trustLabel,
    //  winTitle, note, steps: [{id, label, done}]}; {found: false} for a pet not in the household.
    Q_INVOKABLE QVariantMap letter(const QString& pet) const;
    // A step not done yet ("tuna", "lofi", "note"); the lofi step plays its chimes too.
    Q_INVOKABLE void doStep(const QString& pet, const QString& step);
    Q_INVOKABLE void treat(const QString& pet);

Q_SIGNALS:
    void changed();

private:
    void playChimes();

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    app::MainTimer& timer_;
    LeavingSurroundings& surroundings_;
    int revision_ = 0;
};

} // namespace kobble::ui
