#include "ui/kit/OutcomeFeedback.hpp"

#include "content/text/Localization.hpp"

#include <utility>

namespace kobble::ui {

OutcomeFeedback::OutcomeFeedback(Clock clock)
    : clock_(std::move(clock)), self_(std::make_shared<OutcomeFeedback*>(this)) {}

OutcomeFeedback::~OutcomeFeedback() { cancelClearing(); }

void OutcomeFeedback::cancelClearing() {
    if (cancelClearing_) std::exchange(cancelClearing_, nullptr)();
}

void OutcomeFeedback::show(std::optional<ActionOutcome> outcome, std::optional<std::string> source) {
    if (outcome == outcome_ && source == source_) return;
    outcome_ = std::move(outcome);
    source_ = std::move(source);
    ++shown_;
    if (changed_) changed_();
}

void OutcomeFeedback::retitle(std::string title) {
    if (!outcome_ || !outcome_->finished() || outcome_->title == title) return;
    outcome_->title = std::move(title);
    if (changed_) changed_();
}

void OutcomeFeedback::setOutcome(std::optional<ActionOutcome> outcome) { show(std::move(outcome), source_); }

ActionOutcome OutcomeFeedback::run(std::optional<std::string> source, Work work) {
    if (working()) return *outcome_; // one run at a time
    cancelClearing();
    last_.emplace(source, work);
    const ActionOutcome underWay = ActionOutcome::working(content::L("Sending…"));
    show(underWay, std::move(source));
    const double started = clock_.now();
    std::weak_ptr<OutcomeFeedback*> alive = self_;
    work([alive, started](ActionOutcome result) {
        if (const auto runner = alive.lock()) (*runner)->finish(std::move(result), started);
    });
    return outcome_.value_or(underWay);
}

void OutcomeFeedback::finish(ActionOutcome result, double started) {
    const double waited = clock_.now() - started;
    if (waited < minimumWorking) {
        // Working stays in view long enough to be read; the result follows.
        std::weak_ptr<OutcomeFeedback*> alive = self_;
        clock_.later(minimumWorking - waited, [alive, result = std::move(result)]() mutable {
            if (const auto runner = alive.lock()) (*runner)->settle(std::move(result));
        });
        return;
    }
    settle(std::move(result));
}

void OutcomeFeedback::settle(ActionOutcome result) {
    show(result, source_);
    if (result.kind != ActionOutcome::Kind::success) return;
    std::weak_ptr<OutcomeFeedback*> alive = self_;
    cancelClearing_ = clock_.later(successHold, [alive, shown = shown_] {
        const auto runner = alive.lock();
        if (!runner || (*runner)->shown_ != shown) return; // replaced meanwhile: not ours to clear
        (*runner)->cancelClearing_ = nullptr;
        (*runner)->show(std::nullopt, std::nullopt);
    });
}

void OutcomeFeedback::retry() {
    if (!last_ || working()) return;
    auto [source, work] = *last_;
    run(std::move(source), std::move(work));
}

void OutcomeFeedback::close() {
    cancelClearing();
    show(std::nullopt, std::nullopt);
}

std::optional<ActionOutcome> OutcomeFeedback::outcomeFor(const std::optional<std::string>& source) const {
    return source == source_ ? outcome_ : std::nullopt;
}

} // namespace kobble::ui
