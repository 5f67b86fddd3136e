#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kobble::ui {

class WindowHousehold;

// The police window's view model (the context property `police`): the chaos meter, the sentences
// and hearings on duty, the cases waiting for the user, every present pet's standing and the
// recent cases, read afresh from the model's copy of the brain; bindings name `revision`, which
// moves with every new copy. The case being decided is the window's own state, passed in. Every
// change goes to the model, and shows once its household comes back. Ids are UUID text.
class PoliceModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `household` outlives the view model.
    explicit PoliceModel(WindowHousehold& household, QObject* parent = nullptr) : QObject(parent), household_(household) {}

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // {level, filled, colour ("" when no paw is filled), stage, accessibility, label}.
    Q_INVOKABLE QVariantMap meter(int level, bool rising) const;
    // The household's meter now: its chaos heat at the brain's clock, rising as the brain says.
    Q_INVOKABLE QVariantMap chaos() const;
    // {uniform (the header badge's "#RRGGBB"), onDuty, sentences: [{id, pet, text, avatar}], hearings: [text], waiting: [{id, line, officer}],
    // books: [{pet, name, standing, fill, ink, alarms, sentence, court: [text], accessible}],
    // recent: [{id, line, crew}]}.
    Q_INVOKABLE QVariantMap desk() const;

    Q_INVOKABLE void letOut(const QString& pet);
    // "officer", "sortItOut" or "dismiss"; deciding is the window's own step before a ruling.
    Q_INVOKABLE void answer(const QString& petCase, const QString& answer);
    // "warning", "timeOut", "settle" or "dismiss".
    Q_INVOKABLE void rule(const QString& petCase, const QString& ruling);

Q_SIGNALS:
    void changed();

private:
    WindowHousehold& household_;
    int revision_ = 0;
};

} // namespace kobble::ui
