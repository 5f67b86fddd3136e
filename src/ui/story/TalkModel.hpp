#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kobble::ui {

class StorySurroundings;
class WindowHousehold;

// The talk window's view model (the context property `talk`): the pet an episode left on a
// cliffhanger and the two answers the brain offers it, read afresh from the model's copy of the
// brain at every `revision`. An answer goes to the model and closes the window at once.
class TalkModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `household` and `surroundings` outlive the view model.
    TalkModel(WindowHousehold& household, StorySurroundings& surroundings, QObject* parent = nullptr)
        : QObject(parent), household_(household), surroundings_(surroundings) {}

    int revision() const { return revision_; }
    void refresh();

    // {pet (UUID text), line ("Miso wants to talk."), resolve, dismiss}; empty when nothing waits to be talked about:
    // no cliffhanger, its pet gone, or no answers for it.
    Q_INVOKABLE QVariantMap waiting() const;
    Q_INVOKABLE QString text(const QString& english) const;
    // true: the first answer (resolve), false: the second.
    Q_INVOKABLE void answer(bool resolve);

Q_SIGNALS:
    void changed();

private:
    WindowHousehold& household_;
    StorySurroundings& surroundings_;
    int revision_ = 0;
};

} // namespace kobble::ui
