#pragma once

#include "ui/kit/OutcomeFeedback.hpp"

#include <QObject>
#include <QString>
#include <QVariant>

namespace kobble::ui {

// An outcome runner as the views read it (OutcomeButton.qml, OutcomeLine.qml): its outcome as a
// map ({kind, title, detail, retryable}, or null) and the source of the run that made it. The
// owner's view model runs its actions through `feedback()`; the views only retry and close. Time is
// the continuous clock, and waits are Qt's timers on this thread. Main thread only.
class OutcomeRunner final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant outcome READ outcome NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)

public:
    explicit OutcomeRunner(QObject* parent = nullptr);
    // On a clock of the caller's (tests drive it by hand).
    OutcomeRunner(OutcomeFeedback::Clock clock, QObject* parent = nullptr);

    OutcomeFeedback& feedback() { return feedback_; }

    QVariant outcome() const;
    QString source() const;
    bool working() const { return feedback_.working(); }
    // What a button of this source shows: the outcome when the last run was its own, else null.
    Q_INVOKABLE QVariant outcomeFor(const QVariant& source) const;
    Q_INVOKABLE void retry() { feedback_.retry(); }
    Q_INVOKABLE void close() { feedback_.close(); }

    static QVariant toMap(const std::optional<ActionOutcome>& outcome);

Q_SIGNALS:
    void changed();

private:
    OutcomeFeedback feedback_;
};

} // namespace kobble::ui
