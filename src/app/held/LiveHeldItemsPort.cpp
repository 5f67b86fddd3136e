#include "app/held/LiveHeldItems.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

LiveHeldItems::Port LiveHeldItems::portOf(AppModel& model, std::shared_ptr<HeldClipboard> clipboard,
                                          HeldItemsStore::Secrets secrets) {
    return Port{.roads = roadsOf(model),
                .stage = [&model]() -> StageGlue& { return *model.services().stage; },
                .onErrand = [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); },
                .shell = [&model]() -> AppShell& { return *model.services().shell; },
                .keepQuiet = [&model] { return model.blocked(model.services().hub->snapshot()); },
                .draw = UniformDraw(),
                .clipboard = std::move(clipboard),
                .store = HeldItemsStore(model.database(), std::move(secrets)),
                .peek = [&model](const core::Uuid& held) { model.services().router->showHeldPeek(held); }};
}

} // namespace kobble::app
