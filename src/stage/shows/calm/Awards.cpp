/*
 * Lays out an awards ceremony: an opening, a carpet walk for each nominee, then an announcement
 * and a winner's moment for each award. A full show adds a musical number midway and a special
 * award at the end. The beats hold a copy of Ceremony, which refers to the director and keeps the
 * host as an id, so pets are looked up afresh when a beat runs. Carpet and winner scenes note
 * where the pet stands before it walks and send it back there later in the scene.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/AwardsProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace kobble::stage::calm {
namespace {

constexpr std::string_view kAwardRole = "award.";

struct Award {
    std::string title;
    // Empty when that pet was not on stage at layout; the award keeps its place in the ceremony.
    std::optional<core::Uuid> winner;
};

struct Ceremony {
    ShowDirector& director;
    std::optional<core::Uuid> hostId;

    PetActor* host() const { return director.actor(hostId); }
    // Everyone of the cast but the host, and but one more pet when given.
    std::vector<PetActor*> castBut(const std::optional<core::Uuid>& other = std::nullopt) const {
        std::vector<PetActor*> out;
        // An id compared with an empty optional is always different, so without a host or a second
        // pet nobody is dropped on that account.
        for (PetActor* pet : director.everyone())
            if (pet->pet.id != hostId && pet->pet.id != other) out.push_back(pet);
        return out;
    }
};

std::optional<core::Uuid> idOf(const PetActor* actor) {
    return actor != nullptr ? std::optional{actor->pet.id} : std::nullopt;
}

// The awards in the order of their role keys, each titled by the show or by its bare category.
std::vector<Award> awardsOf(const ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    std::vector<Award> awards;
    for (const auto& [key, pet] : plan.roles) {
        if (!key.starts_with(kAwardRole)) continue;
        // The key "award.nap" gives the category "nap", which serves as the title itself if the
        // show has no text under that name.
        const std::string category = key.substr(kAwardRole.size());
        awards.push_back({showText(plan, category).value_or(category), idOf(director.actor(pet))});
    }
    return awards;
}

void opening(const Ceremony& c) {
    ShowDirector& d = c.director;
    const ShowRun& run = d.run();
    d.panel(showText(run.plan, "intro"), std::nullopt);
    d.place(redCarpet(0.8 * (run.right - run.left), d.size()), d.point(0.1, 0), -40);
    d.place(d.props().podium(d.size(), "#8A5A3B"), d.point(0.5, 0), -3);
    d.enter(c.host(), 0.5, 1);
    const auto lineUp = c.castBut();
    // The cast alternates between the sides and closes in towards the middle: 0.12, 0.84, 0.20,
    // 0.76 and so on.
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        const double step = 0.04 * static_cast<double>(i);
        d.enter(lineUp[i], i % 2 == 0 ? 0.12 + step : 0.88 - step, i % 2 == 0 ? 1 : -1);
    }
    d.sayAny(c.host(), "hostSays");
}

void carpetWalk(const Ceremony& c, std::size_t index, const core::Uuid& nomineeId) {
    ShowDirector& d = c.director;
    // Comes before the nominee is looked up, so the carpet gets its title even if the first
    // nominee has gone.
    if (index == 0) d.panel(content::L("The red carpet"), showText(d.run().plan, "carpetCaption"));
    PetActor* nominee = d.actor(nomineeId);
    if (nominee == nullptr) return;
    // Read before the walk, while the pet is still at its place.
    const double home = d.fraction(*nominee).value_or(0.2);
    d.walk(nominee, 0.3, 1.6);
    d.timeline().at(1, [&d, nomineeId] {
        // Three flashes 0.25 apart, counted from this moment because the action is running, at
        // 0.30, 0.35 and 0.40 along the strip.
        for (int k = 0; k < 3; ++k)
            d.timeline().at(0.25 * k, [&d, k] {
                if (const auto scene = d.stage().scene(d.run().surface.display))
                    ShowProps::flash(&scene->effects(), d.point(0.3 + 0.05 * k, 1.2), d.size());
            });
        if (PetActor* pet = d.actor(nomineeId)) pet->setPose(core::Pose::stretch, d.clock().now());
        d.sayAny(d.actor(nomineeId), "carpetSays");
    });
    // The walk back starts before even the short show's beat of 2.6 is over, and may run on into
    // the next nominee's turn.
    d.timeline().at(2.2, [&d, nomineeId, home] {
        PetActor* pet = d.actor(nomineeId);
        if (pet == nullptr) return;
        pet->setPose(core::Pose::sit, d.clock().now());
        d.walk(pet, home, 2.6);
    });
}

void announce(const Ceremony& c, const Award& award) {
    c.director.panel(award.title, content::L("And the Golden Paw goes to…"));
    c.director.sound(audio::SoundEffect::drumroll);
}

void winner(const Ceremony& c, const Award& award) {
    ShowDirector& d = c.director;
    PetActor* pet = d.actor(award.winner);
    d.panel(award.title, content::L("{name}!", {{"name", pet != nullptr ? pet->pet.name : std::string()}}));
    if (pet == nullptr) return;
    const double home = d.fraction(*pet).value_or(0.5);
    d.walk(pet, 0.42, 2.6);
    const auto id = pet->pet.id;
    // The ceremony is copied and the pet kept by id, because this runs after the enclosing beat
    // has returned and the pet may have left by then.
    d.timeline().at(1.2, [c, &d, id] {
        PetActor* pet = d.actor(id);
        if (pet == nullptr) return;
        const double s = d.timeline().speed();
        const auto trophy = ShowProps::trophy(d.size());
        d.hold(pet, trophy, 1.2, true);
        // The node runs these actions itself, outside the timeline, so their lengths are divided
        // by the speed here: at speed 2 the trophy is gone after 1.4 seconds.
        trophy->run(scene::Action::sequence(
            {scene::Action::wait(2.6 / s), scene::Action::fadeOut(0.2 / s), scene::Action::removeFromParent()}));
        d.sayAny(pet, "speechSays");
        // The seated audience and the rest of the cast cheer; the winner and the host are left
        // out.
        auto cheering = d.audience();
        for (PetActor* other : c.castBut(id)) cheering.push_back(other);
        d.cheer(cheering, true);
        d.sparkle(0.42, 0.6);
    });
    d.timeline().at(3.4, [&d, id, home] { d.walk(d.actor(id), home, 2.6); });
}

void musicalNumber(const Ceremony& c, int part) {
    ShowDirector& d = c.director;
    if (part == 0) d.panel(showText(d.run().plan, "intro"), content::L("A musical number"));
    // Parts 0 and 2 play the tune, 1 and 3 the drums. The caller lays out four parts, so the cheer
    // at part 3 closes the number.
    d.sound(part % 2 == 0 ? audio::SoundEffect::tune : audio::SoundEffect::drums);
    d.notes(0.5, 1.4, 3, "#C99A2E");
    for (PetActor* pet : d.everyone()) d.hop(pet, 1, 0.15);
    if (part == 3) d.cheer(d.audience(), false);
}

void specialAward(const Ceremony& c) {
    ShowDirector& d = c.director;
    d.panel(content::L("A special award"), showText(d.run().plan, "specialAward"));
    d.sound(audio::SoundEffect::drumroll);
    // The cheering waits for the drumroll, and this time it includes the host and the whole cast.
    d.timeline().at(2, [c, &d] {
        d.sparkle(0.5, 0.4);
        d.cheer(d.everyone(), true);
        d.sayAny(c.host(), "hostSays");
    });
}

} // namespace

void playAwards(ShowDirector& director) {
    const bool full = director.run().plan.full;
    const Ceremony c{director, idOf(director.role("host"))};
    const std::vector<Award> awards = awardsOf(director);
    // At most six nominees in a full show and three in a short one, in cast order; whoever is
    // beyond that has no carpet walk but can still win.
    std::vector<core::Uuid> nominees;
    for (PetActor* pet : c.castBut())
        if (nominees.size() < (full ? 6u : 3u)) nominees.push_back(pet->pet.id);

    ShowTimeline& timeline = director.timeline();
    director.seatAudience();
    timeline.beat(2.6, [c] { opening(c); });
    for (std::size_t i = 0; i < nominees.size(); ++i)
        timeline.beat(full ? 3.4 : 2.6, [c, i, id = nominees[i]] { carpetWalk(c, i, id); });
    for (std::size_t j = 0; j < awards.size(); ++j) {
        // Each beat takes its own copy of the award, since the list is local and gone when the
        // beats run.
        timeline.beat(3.4, [c, award = awards[j]] { announce(c, award); });
        timeline.beat(4.4, [c, award = awards[j]] { winner(c, award); });
        // Of three awards the number follows the second, and a single award is followed by it at
        // once. Without awards the loop never runs, so there is no musical number either.
        if (full && j == awards.size() / 2)
            for (int k = 0; k < 4; ++k) timeline.beat(2.4, [c, k] { musicalNumber(c, k); });
    }
    if (full) timeline.beat(4.4, [c] { specialAward(c); });
}

} // namespace kobble::stage::calm
