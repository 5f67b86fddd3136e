#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/home/HomeTile.hpp"
#include "ui/openers/AreaOpeners.hpp"
#include "ui/router/SettingsTab.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui::openers {

// The settings, the helpers and the user's own inputs. Those without a window of their own in this
// build show their app's page in the panel instead, which says where it stands.
void registerHelperOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups) {
    door.on<app::windows::Settings>([&router](const app::windows::Settings& r) {
        router.state().setSettingsTab(core::enumFromId<SettingsTab>(r.tab).value_or(SettingsTab::general));
        router.orInPanel(router.presentFixed("settings"), PanelApp::settings);
    });
    door.on<app::windows::QuickInput>([&router](const app::windows::QuickInput& r) {
        if (r.kind != "remind" && r.kind != "focus") return;
        const bool remind = r.kind == "remind";
        router.orInPanel(router.present(windows::quickInput(remind ? QuickInput::remind : QuickInput::focus),
                                        remind ? QVariantMap{{"inPanel", false}} : QVariantMap{}),
                         remind ? PanelApp::reminders : PanelApp::focus);
    });
    door.on<app::windows::HelperOptions>(
        [&router, &lookups](const app::windows::HelperOptions& r) {
            router.state().setHelperOptions(r.helper);
            auto name = lookups.helperName(r.helper);
            router.orInPanel(router.present(windows::helperOptions(r.helper, std::move(name)),
                                            {{"helper", qText(r.helper)}}),
                             PanelApp::helpers);
        });
    door.on<app::windows::HelperCatalog>(
        [&router](const app::windows::HelperCatalog&) { router.presentFixed("catalog"); });
    door.on<app::windows::Commands>(
        [&router](const app::windows::Commands&) { router.presentFixed("commands"); });
    door.on<app::windows::Permissions>(
        [&router](const app::windows::Permissions&) { router.presentFixed("permissions"); });
    door.on<app::windows::Top3>([&router](const app::windows::Top3&) { router.presentFixed("top3"); });
    door.on<app::windows::Planner>([&router](const app::windows::Planner& r) {
        const auto tab = core::enumFromId<PlanTab>(r.tab).value_or(PlanTab::week);
        router.orInPanel(router.presentFixed("planner", {{"tab", qText(std::string(core::enumId(tab)))}}),
                         PanelApp::planner);
    });
}

} // namespace kobble::ui::openers
