#pragma once

#include "brain/mind/Answers.hpp"
#include "brain/mind/BrainFwd.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kobble::ui {

// The talk window's view model (the context property `talk`): the pet an episode left on a
// cliffhanger and the two answers the brain offers it, read afresh from the model's copy of the
// brain at every `revision`. An answer goes to the model and closes the window at once.
class TalkModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Port {
        // The model's copy of the brain; null before there is a household.
        std::function<const brain::Brain*()> brain = [] { return static_cast<const brain::Brain*>(nullptr); };
        std::function<void(brain::TalkAnswer)> answer = [](brain::TalkAnswer) {};
        std::function<void()> close = [] {};
    };

    explicit TalkModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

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
    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
