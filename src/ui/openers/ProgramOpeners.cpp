#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "episodes/record/Episode.hpp"
#include "ui/openers/AreaOpeners.hpp"
#include "ui/openers/QuestionWindow.hpp"
#include "ui/router/PanelApp.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/RecoveryViews.hpp"

#include <memory>

namespace kobble::ui::openers {

namespace {

// A screen name from a `kobble:open` link, compared exactly.
void openScreen(WindowRouter& router, const WindowLookups& lookups, std::string_view screen) {
    auto& door = router.door();
    if (screen == "settings") return door.open(app::windows::Settings{"general"});
    if (screen == "commands" || screen == "siri" || screen == "siri-guide")
        return door.open(app::windows::Commands{});
    if (screen == "backups") return door.open(app::windows::Settings{"backups"});
    if (screen == "permissions") return door.open(app::windows::Permissions{});
    if (screen == "household") return router.openApp(PanelApp::household);
    if (screen == "police" || screen == "kpd") return door.open(app::windows::Police{});
    if (screen == "visitors" || screen == "checkin") return door.open(app::windows::Visitors{});
    if (screen == "catalog") return door.open(app::windows::HelperCatalog{});
    if (screen == "planner" || screen == "school") return router.openApp(PanelApp::planner);
    if (screen == "adopt") return door.open(app::windows::Adopt{});
    if (screen == "delivery-desk") return door.open(app::windows::DeliveryDesk{});
    if (screen == "wardrobe" || screen == "outfits") return door.open(app::windows::Wardrobe{});
    if (screen == "episode" || screen == "recap") {
        if (const auto episode = lookups.recapEpisode())
            door.open(app::windows::Recap{*episode});
        return;
    }
    if (const auto app = panelAppForScreen(screen)) return router.openApp(*app);
    router.showPanel();
}

} // namespace

// What the program itself opens: its first run, its retirement, its links and its questions.
void registerProgramOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups) {
    door.on<app::windows::UpdateRequired>([&router](const app::windows::UpdateRequired& r) {
        router.presentFixed("update", {{"message", propertyText(r.message)}});
    });
    door.on<app::windows::Onboarding>(
        [&router](const app::windows::Onboarding&) { router.presentFixed("onboarding"); });
    door.on<app::windows::StorageRecovery>([&router](const app::windows::StorageRecovery&) {
        router.presentFixed(RecoveryViews::recoveryWindow);
    });
    door.on<app::windows::Screen>(
        [&router, &lookups](const app::windows::Screen& r) {
            openScreen(router, lookups, r.name);
        });
    // On its home page: "panel" names no window or app of its own.
    door.on<app::windows::Panel>([&router](const app::windows::Panel&) {
        router.goHome();
        router.showPanel();
    });
    door.on<app::windows::Question>(
        [&router, asking = std::make_shared<QuestionWindow>(router)](const app::windows::Question& r) {
            asking->ask(r.question, r.answered);
        });
}

} // namespace kobble::ui::openers
