/*
 * Runs the report sheet from opening to answer, with report_ as the state that the steps share.
 * openReport() copies the delivery into it, report() marks it as sending and passes it to the
 * deliveries, and reported() either puts the problem on the sheet or closes it. While `sending` is
 * set, opening, closing and reporting again are ignored.
 */
#include "app/services/Service.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "content/text/Localization.hpp"
#include "friends/records/Friend.hpp"
#include "ui/deliveries/DeskAppModel.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

void DeskAppModel::openReport(const QString& id) {
    if (report_ && report_->sending) return;
    // An id that no longer matches a delivery leaves report_ as it was. A match starts a new
    // sheet, with no problem and not sending.
    if (const auto item = itemOf(id)) report_ = ReportSheet{.item = *item};
    changedNow();
}

void DeskAppModel::closeReport() {
    // A report on its way keeps its sheet until it is answered.
    if (report_ && report_->sending) return;
    report_.reset();
    changedNow();
}

void DeskAppModel::closeProblem() {
    if (report_) report_->problem.reset();
    changedNow();
}

void DeskAppModel::report(const QString& reason, bool block) {
    if (!report_ || report_->sending) return;
    const std::string id = stdUtf8(reason);
    if (std::ranges::none_of(reasons, [&](const Reason& known) { return id == known.id; })) return;
    report_->sending = true;
    changedNow();
    // Copied because reported() resets report_, and the item must not go with it.
    const deliveries::DeliveryInbox::Item item = report_->item;
    deliveries_->reportInboxDelivery(
        item, id, std::string{},
        [alive = std::weak_ptr(self_), block, from = item.from](std::optional<std::string> problem) {
            // The weak pointer is locked first, so an answer that comes after the model is gone
            // does nothing.
            if (const auto page = alive.lock()) (*page)->reported(std::move(problem), block, from);
        });
}

void DeskAppModel::reported(std::optional<std::string> problem, bool block, const std::string& from) {
    if (problem) {
        if (report_) {
            report_->sending = false;
            report_->problem = std::move(problem);
        }
        return changedNow();
    }
    // Blocking follows a report that went, never one that did not; its outcome is not shown.
    if (block) {
        // The sender is looked up again now, since the friends may have changed while the report
        // was on its way.
        const auto friends = friends_->friendsList();
        const auto sender = std::ranges::find(friends, from, &friends::Friend::id);
        if (sender != friends.end()) friends_->blockFriend(*sender, [](app::FriendsOutcome) {});
    }
    report_.reset();
    message_ = content::L("Reported. Thank you.");
    changedNow();
}

} // namespace kobble::ui
