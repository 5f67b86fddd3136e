#include "app/deliveries/DeliverySending.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/Log.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <string>
#include <string_view>

namespace kobble::app {

namespace {

// A change to the record of the sends on their way that the database refused.
void noteUnkept(const persistence::Result<void>& done, std::string_view what) {
    if (!done)
        core::log(core::LogLevel::error, "deliveries",
                  "A send on its way could not be " + std::string(what) + ": " + done.error().describe());
}

} // namespace

// A send the database did not keep is lost only should the program end before its answer; the
// log says so.
void DeliverySending::keepSend(const persistence::SendRecord& send) {
    if (const auto db = household_.database()) noteUnkept(db->sends().keep(send), "kept");
}

void DeliverySending::forgetSend(const core::Uuid& id) {
    if (const auto db = household_.database()) noteUnkept(db->sends().forget(id), "forgotten");
}

std::vector<persistence::SendRecord> DeliverySending::keptSends() const {
    const auto db = household_.database();
    auto kept = db ? db->sends().all() : persistence::Result<std::vector<persistence::SendRecord>>{};
    return kept ? *std::move(kept) : std::vector<persistence::SendRecord>{};
}

const content::DeliveryCatalog& DeliverySending::deliveryCatalog() const { return content_->deliveries; }

std::vector<SentDelivery> DeliverySending::sentDeliveries() const { return household_.settings().sentDeliveries; }

void DeliverySending::setSentDeliveries(std::vector<SentDelivery> sent) {
    AppSettings next = household_.settings();
    next.sentDeliveries = std::move(sent);
    changes_.setSettings(std::move(next));
}

core::ClockTexts DeliverySending::dateTexts() const { return core::ClockTexts{.calendar = clock_.calendar()}; }

} // namespace kobble::app
