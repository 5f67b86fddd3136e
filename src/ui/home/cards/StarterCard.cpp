#include "ui/home/cards/StarterCard.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>

namespace kobble::ui {

namespace {

constexpr std::array allTasks{app::StarterTask::pet,     app::StarterTask::toss, app::StarterTask::surprise,
                              app::StarterTask::remind,  app::StarterTask::checkin, app::StarterTask::hold,
                              app::StarterTask::open,    app::StarterTask::later};

std::string symbol(app::StarterTask task) {
    switch (task) {
    case app::StarterTask::pet: return "hand.tap";
    case app::StarterTask::toss: return "arrow.up.forward";
    case app::StarterTask::surprise: return "sparkle";
    case app::StarterTask::remind: return "alarm";
    case app::StarterTask::checkin: return "gift";
    case app::StarterTask::hold: return "tray.and.arrow.down";
    case app::StarterTask::open: return "cursorarrow.click.2";
    case app::StarterTask::later: return "clock.arrow.circlepath";
    }
    return "sparkle";
}

} // namespace

std::optional<StarterCard> starterCard(const app::AppSettings& settings, bool online, const std::vector<HomePet>& pets) {
    if (!settings.onboardedAt || settings.starterHidden) return std::nullopt;
    StarterCard card{.rewarded = settings.starterRewarded};
    if (card.rewarded) {
        card.title = content::L("Party hat unlocked!");
        card.subtitle = content::L("Dress someone up in their profile.");
        card.dismiss = content::L("Done");
        for (const HomePet& pet : pets) {
            if (pet.where != HomePet::Where::out) continue;
            card.dressUp = pet;
            card.dressUpTitle = content::L("Dress up {name}", {{"name", pet.name}});
            break;
        }
        return card;
    }
    card.title = content::L("Getting started");
    card.subtitle = content::L("{done} of {total} · finish for a party hat",
                               {{"done", content::LN(settings.starterDone.size())},
                                {"total", content::LN(allTasks.size())}});
    card.dismiss = content::L("Hide");
    card.askSports = online && !settings.followsSports.has_value();
    for (const app::StarterTask task : allTasks) {
        const bool done = settings.starterDone.contains(std::string(core::enumId(task)));
        const std::string title = app::title(task);
        card.tasks.push_back({task, done ? "checkmark.circle.fill" : symbol(task), title, done ? "" : app::detail(task),
                              done, done ? content::L("{title}, done", {{"title", title}}) : title});
    }
    return card;
}

} // namespace kobble::ui
