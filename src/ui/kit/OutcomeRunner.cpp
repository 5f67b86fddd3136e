/*
 * Adapts an OutcomeFeedback to Qt. Its default clock reads seconds from an elapsed timer, and its
 * waits are single-shot timers parented to the runner, so they die with it. Whenever the feedback
 * changes, changed() tells the views to read the outcome, the source and the working state again.
 */
#include "ui/kit/OutcomeRunner.hpp"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <memory>

namespace kobble::ui {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

OutcomeFeedback::Clock qtClock(QObject* owner) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return {.now = [started] { return static_cast<double>(started->nsecsElapsed()) / 1e9; },
            .later = [owner](double seconds, std::function<void()> job) -> std::function<void()> {
                auto* timer = new QTimer(owner);
                timer->setSingleShot(true);
                timer->setTimerType(Qt::PreciseTimer);
                QObject::connect(timer, &QTimer::timeout, timer, [timer, job = std::move(job)] {
                    job();
                    timer->deleteLater();
                });
                // Rounded up, so that a wait is not cut short: 0.0004 s becomes 1 ms, not 0.
                timer->start(static_cast<int>(std::ceil(seconds * 1000)));
                // The timer deletes itself after its job, so the cancel function holds a guarded
                // pointer: called after that, it finds null and does nothing.
                QPointer<QTimer> alive(timer);
                return [alive] {
                    if (alive) alive->deleteLater();
                };
            }};
}

} // namespace

OutcomeRunner::OutcomeRunner(QObject* parent) : OutcomeRunner(qtClock(this), parent) {}

OutcomeRunner::OutcomeRunner(OutcomeFeedback::Clock clock, QObject* parent)
    : QObject(parent), feedback_(std::move(clock)) {
    feedback_.onChange([this] { Q_EMIT changed(); });
}

QVariant OutcomeRunner::toMap(const std::optional<ActionOutcome>& outcome) {
    if (!outcome) return {};
    // Indexed by the number of the outcome's kind, so these names must stay in the order of that
    // enum's values.
    static constexpr const char* kinds[] = {"working", "success", "unsure", "failure"};
    QVariantMap map{{QStringLiteral("kind"), QLatin1String(kinds[static_cast<int>(outcome->kind)])},
                    {QStringLiteral("title"), q(outcome->title)},
                    {QStringLiteral("retryable"), outcome->retryable}};
    if (outcome->detail) map.insert(QStringLiteral("detail"), q(*outcome->detail));
    return map;
}

QVariant OutcomeRunner::outcome() const { return toMap(feedback_.outcome()); }

QString OutcomeRunner::source() const { return feedback_.source() ? q(*feedback_.source()) : QString(); }

QVariant OutcomeRunner::outcomeFor(const QVariant& source) const {
    // QML's null and undefined both stand for no source; other values go in as their text.
    const std::optional<std::string> own = source.isNull() || !source.isValid() ? std::nullopt : std::optional(source.toString().toStdString());
    return toMap(feedback_.outcomeFor(own));
}

} // namespace kobble::ui

#include "moc_OutcomeRunner.cpp"
