/*
 * Passes the receiving side's calls on to the live deliveries, apart from the inbox file, which it
 * writes itself.
 */
#include "app/deliveries/ReceivingSurroundings.hpp"

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/model/AppModel.hpp"

namespace kobble::app {

// This is the class's one virtual that is not pure, so its vtable is emitted here.
ReceivingSurroundings::~ReceivingSurroundings() = default;

ModelReceivingSurroundings::ModelReceivingSurroundings(const AppModel& model,
                                                       std::shared_ptr<LiveDeliveries> deliveries)
    : model_(model), deliveries_(std::move(deliveries)) {}

AdmissionState ModelReceivingSurroundings::admission() {
    return deliveries_->admissionState();
}

deliveries::DeliveryInbox& ModelReceivingSurroundings::inbox() {
    return deliveries_->deliveryInbox();
}

bool ModelReceivingSurroundings::store(const deliveries::DeliveryInbox& inbox) {
    // Tested before the path is looked up, so a headless run leaves the user's file alone and
    // still counts as stored.
    if (model_.headless()) return true;
    const auto file = DeliveryInboxFile::path();
    return file && DeliveryInboxFile::save(*file, inbox).has_value();
}

void ModelReceivingSurroundings::filed() {
    deliveries_->tellInboxWatchers();
}

void ModelReceivingSurroundings::showNext(core::Date now) {
    deliveries_->showNextDelivery(now);
}

} // namespace kobble::app
