#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "core/time/Date.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"

#include <memory>

namespace kobble::app {

class AppModel;
class LiveDeliveries;

// The delivery inbox as taking the waiting deliveries sees it: the gate's view of the household,
// the inbox and its file, and the views and the stage that show what was filed. Main thread only.
class ReceivingSurroundings {
public:
    virtual ~ReceivingSurroundings();

    // The admission's view of the household, read afresh for each delivery; it points into the
    // surroundings until the next call.
    virtual AdmissionState admission() = 0;
    virtual deliveries::DeliveryInbox& inbox() = 0;
    // Writes the whole inbox: false when it could not be written, and then it is not taken. A run
    // that stores nothing (headless) takes it unwritten.
    virtual bool store(const deliveries::DeliveryInbox& inbox) = 0;
    // The views showing the inbox hear that something was filed.
    virtual void filed() = 0;
    // Brings the first waiting delivery the moment allows.
    virtual void showNext(core::Date now) = 0;
};

// The running model's inbox in `deliveries` and its file in the user's data folder.
class ModelReceivingSurroundings final : public ReceivingSurroundings {
public:
    ModelReceivingSurroundings(const AppModel& model, std::shared_ptr<LiveDeliveries> deliveries);

    AdmissionState admission() override;
    deliveries::DeliveryInbox& inbox() override;
    bool store(const deliveries::DeliveryInbox& inbox) override;
    void filed() override;
    void showNext(core::Date now) override;

private:
    const AppModel& model_;
    std::shared_ptr<LiveDeliveries> deliveries_;
};

} // namespace kobble::app
