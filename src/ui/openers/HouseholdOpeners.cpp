#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/openers/AreaOpeners.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui::openers {

// The pets, their things and their visitors.
void registerHouseholdOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups) {
    door.on<app::windows::Profile>([&router, &lookups](const app::windows::Profile& r) {
        router.present(windows::profile(r.pet.text(), lookups.petName(r.pet)),
                       {{"pet", qText(r.pet.text())}});
    });
    door.on<app::windows::Wardrobe>([&router](const app::windows::Wardrobe& r) {
        router.orInPanel(router.presentFixed("wardrobe", {{"pet", propertyId(r.pet)}}), PanelApp::wardrobe);
    });
    door.on<app::windows::Letter>([&router](const app::windows::Letter& r) {
        router.presentFixed("letter", {{"pet", qText(r.pet.text())}});
    });
    door.on<app::windows::Adopt>([&router](const app::windows::Adopt&) { router.presentFixed("adopt"); });
    door.on<app::windows::Postcard>([&router](const app::windows::Postcard& r) {
        router.presentFixed("postcard", {{"postcard", qText(r.postcard.text())}});
    });
    door.on<app::windows::Phones>([&router](const app::windows::Phones& r) {
        router.orInPanel(router.presentFixed("phones", {{"startPet", propertyId(r.pet)}}), PanelApp::phones);
    });
    door.on<app::windows::Visitors>(
        [&router](const app::windows::Visitors&) { router.presentFixed("visitors"); });
    door.on<app::windows::Police>([&router](const app::windows::Police&) {
        router.orInPanel(router.presentFixed("police"), PanelApp::police);
    });
    door.on<app::windows::Atlas>([&router](const app::windows::Atlas& r) {
        router.orInPanel(
            router.presentFixed("atlas", {{"expanded", true}, {"selection", qText(r.selection)}}),
            PanelApp::atlas);
    });
    door.on<app::windows::HeldPeek>([&router](const app::windows::HeldPeek& r) {
        router.presentFixed("heldpeek", {{"item", qText(r.item.text())}});
    });
}

} // namespace kobble::ui::openers
