#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/Log.hpp"
#include "episodes/record/Episode.hpp"
#include "ui/openers/AreaOpeners.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/share/MomentSheetModel.hpp"

#include <QQuickWindow>

namespace kobble::ui::openers {

// The episodes and the saved moments.
void registerStoryOpeners(app::WindowDoor& door, WindowRouter& router, WindowLookups& lookups) {
    door.on<app::windows::Recap>([&router](const app::windows::Recap& r) {
        // The window carries its episode whole, so a later episode or a fresh sample never changes
        // what an open recap plays.
        const auto stored = core::encodeText(r.episode);
        if (!stored) {
            core::log(core::LogLevel::info, "windows", "recap: " + stored.error().describe());
            return;
        }
        const auto spec = windows::recap(static_cast<int>(r.episode.beats.size()), r.title);
        if (!router.present(spec, {{"episode", qText(*stored)},
                                   {"kicker", propertyText(r.kicker)},
                                   {"subtitle", propertyText(r.subtitle)}}))
            return;
        // Reused for another story, the window is titled for the one it plays now.
        if (QQuickWindow* window = router.window(spec.id)) window->setTitle(qText(spec.title));
    });
    door.on<app::windows::Share>([&router](const app::windows::Share& r) {
        router.presentFixed("share", {{"episode", propertyId(r.episode)}});
    });
    door.on<app::windows::Talk>([&router](const app::windows::Talk&) { router.presentFixed("talk"); });
    door.on<app::windows::KeptMoment>(
        [&router, &lookups](const app::windows::KeptMoment& r) {
            lookups.endStudio();
            // The window carries its moment and reel whole: a later moment never changes an open sheet.
            router.presentFixed("moment", {{"moment", QVariant::fromValue(SheetMoment{{r.moment, r.reel}})}});
        });
}

} // namespace kobble::ui::openers
