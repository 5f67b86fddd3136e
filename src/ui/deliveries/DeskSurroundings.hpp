#pragma once

namespace kobble::app {
class Deliveries;
}
namespace kobble::brain {
struct Household;
}
namespace kobble::content {
struct DeliveryCatalog;
}

namespace kobble::ui {

// What the delivery desk reads and changes beyond itself, each read anew: the delivery catalog,
// the household whose pets carry a delivery (none while no household is loaded) and the model's
// deliveries, which preview, save, remember and send.
class DeskSurroundings {
public:
    virtual ~DeskSurroundings();

    virtual const content::DeliveryCatalog& deliveryCatalog() const = 0;
    virtual const brain::Household* household() const = 0;
    virtual app::Deliveries& deliveries() const = 0;
};

} // namespace kobble::ui
