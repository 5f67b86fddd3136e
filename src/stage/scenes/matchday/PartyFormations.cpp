// The party's dance until its end: a travelling line, a wall, a huddle, a pyramid or a circle,
// each fan repeating its groove on the beat.
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsScene.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"
#include "stage/scenes/matchday/FansParty.hpp"
#include "stage/scenes/matchday/PartyTexts.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
// The groove runs under this key so that it can be stopped alone, without touching the walking and
// climbing actions on the same sprite.
constexpr std::string_view kGroove = "party.groove";

// `each` is the time of one half, so the whole takes twice that and ends where it began. The moves
// are relative and add to any sideways walk running at the same time.
Action rise(double height, double each) { return Action::sequence({Action::moveBy(0, height, each), Action::moveBy(0, -height, each)}); }

} // namespace

// Returns an endless action; the caller runs it under kGroove and must end it with resetGroove. b
// is the length of a beat in seconds. Wiggle, bounce, march, wave and the hop repeat every beat,
// spin and sway every four. A name not tested here, "hop" among them, gets the plain hop of the
// last line.
scene::Action FansParty::partyGroove(PetActor& actor, std::string_view move, double b) const {
    const double z = petSize(parts_);
    if (move == "wiggle") return Action::repeatForever(Action::sequence({Action::rotateTo(0.16, b / 2), Action::rotateTo(-0.16, b / 2)}));
    // Three beats of rest, then a full turn in one. Setting the rotation to 0 afterwards keeps the
    // turns from adding up to an ever larger angle.
    if (move == "spin")
        return Action::repeatForever(Action::sequence({Action::wait(3 * b), Action::rotateBy(-2 * std::numbers::pi, b),
                                                       Action::perform([](scene::Node& n) { n.setRotation(0); })}));
    // Half a beat to squash to 0.84, then half a beat to stretch again, during which the two
    // quarter-beat halves of the rise fit exactly.
    if (move == "bounce")
        return Action::repeatForever(Action::sequence(
            {Action::scaleTo(1, 0.84, b / 2), Action::group({Action::scaleTo(1, 1, b / 2), rise(0.22 * z, b / 4)})}));
    if (move == "march") return Action::repeatForever(rise(0.08 * z, b / 2));
    if (move == "sway") return Action::repeatForever(Action::sequence({Action::rotateTo(0.1, 2 * b), Action::rotateTo(-0.1, 2 * b)}));
    if (move == "wave")
        return Action::repeatForever(Action::sequence(
            {rise(0.1 * z, b / 2), Action::perform([this, pet = actor.pet.id](scene::Node&) {
                 PetActor* waver = floor_.still(pet);
                 if (waver == nullptr) return;
                 // Reads the current pose and swaps it, so the fan alternates between clapping and
                 // sitting, one change a beat.
                 waver->setPose(waver->pose() == core::Pose::clap ? core::Pose::sit : core::Pose::clap,
                                parts_.clock.now());
             })}));
    return Action::repeatForever(rise(0.16 * z, b / 2));
}

// The action is removed first, since a groove still running would overwrite the neutral rotation
// and scale. It does no harm on a fan with no groove running.
void FansParty::resetGroove(PetActor& actor) {
    actor.sprite->removeAction(kGroove);
    actor.sprite->setRotation(0);
    actor.sprite->setYScale(1);
}

void FansParty::partyFormation(const content::PartyPiece& piece, const std::vector<PetActor*>& members,
                               const Surface& floor, double left, double right, double b, double until,
                               SportsScene& scene) {
    if (members.empty()) return;
    const double z = petSize(parts_);
    const core::Date now = parts_.clock.now();
    const std::string move = piece.followers ? piece.followers->move : "hop";
    const std::string& formation = piece.formation;
    std::vector<core::Uuid> ids;
    // The delayed steps keep ids, not the pointers in `members`, and look each fan up again when
    // they run. A fan that has gone by then is skipped.
    for (const PetActor* member : members) ids.push_back(member->pet.id);
    const auto resetAll = [this, ids](SportsScene&) {
        for (const core::Uuid& pet : ids)
            if (PetActor* member = floor_.still(pet)) resetGroove(*member);
    };
    // The first member leads with a plain hop while the others do the piece's move.
    const auto grooveOf = [&](std::size_t i) -> std::string { return i == 0 ? "hop" : move; };
    const double n = static_cast<double>(members.size());

    if (formation == "conga" || formation == "march" || formation == "lap") {
        const double gap = members.size() > 1 ? std::abs(members[1]->position.x() - members[0]->position.x()) : 0;
        // How far the line can travel as a whole without leaving the floor: from 0 to 1000 with
        // five fans 100 apart, 1000 - 400 = 600. A crowded floor still gives two pet lengths.
        const double run = std::max(right - left - gap * (n - 1), 2 * z);
        const double pace = (formation == "lap" ? 1.1 : 1.6) * z;
        // With z = 50, a conga over 600 goes at 80 a second, so a leg takes 7.5 seconds and a
        // dance of 30 seconds has 4 legs. The clamp keeps a leg between 3 and 9 seconds, and there
        // is at least one leg even when `until` is shorter.
        const double leg = std::clamp(run / pace, 3.0, 9.0);
        const int legs = std::max(1, static_cast<int>(std::floor(until / leg)));
        for (std::size_t i = 0; i < members.size(); ++i) {
            PetActor& member = *members[i];
            member.setPose(core::Pose::walk, now);
            // Runs alongside the legs below: the groove has the key, the legs have none, so ending
            // the groove leaves the walk alone.
            member.sprite->run(partyGroove(member, formation == "march" ? "march" : grooveOf(i), b), std::string(kGroove));
            std::vector<Action> legsRun;
            for (int j = 0; j < legs; ++j) {
                const double d = j % 2 == 0 ? 1 : -1;
                legsRun.push_back(Action::perform([this, pet = member.pet.id, d](scene::Node&) {
                    // Only the direction matters; 1000 is just a point far off to the side of the
                    // next leg.
                    if (PetActor* walker = floor_.still(pet)) walker->face(walker->position.x() + 1000 * d);
                }));
                // Even legs go right and odd ones left by the same distance, so an even number
                // brings the line back to its start.
                legsRun.push_back(Action::moveBy(d * run, 0, leg));
            }
            legsRun.push_back(Action::perform([this, pet = member.pet.id](scene::Node&) {
                if (PetActor* walker = floor_.still(pet)) resetGroove(*walker);
            }));
            member.sprite->run(Action::sequence(std::move(legsRun)));
        }
        return;
    }
    if (formation == "wall") {
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i]->setPose(core::Pose::clap, now);
            members[i]->sprite->run(partyGroove(*members[i], grooveOf(i), b), std::string(kGroove));
        }
        // The wall has no sequence with an end of its own, so this timer is what stops the endless
        // grooves.
        floor_.later(until, scene, resetAll);
        return;
    }
    if (formation == "huddle") {
        double mean = 0;
        for (const PetActor* member : members) mean += member->sprite->position().x();
        mean /= n;
        for (std::size_t i = 0; i < members.size(); ++i) {
            PetActor& member = *members[i];
            // Slots 0.42z apart, centred on the mean: three fans stand at -0.42z, 0 and +0.42z.
            const double x = mean + (static_cast<double>(i) - (n - 1) / 2) * 0.42 * z;
            const bool leftOfMiddle = member.sprite->position().x() < mean;
            // Everyone turns to the middle; a fan exactly on the mean counts as right of it and
            // faces left. The actor's flag and the sprite are set together so that they agree.
            member.facingLeft = !leftOfMiddle;
            member.sprite->setFacingLeft(member.facingLeft);
            member.sprite->run(Action::sequence({clubplay::xTo(x, 0.8), Action::rotateTo(leftOfMiddle ? -0.18 : 0.18, 0.3)}));
        }
        const double every = 2.4 + 3 * b;
        // The first round waits for the gathering, which takes 0.8 + 0.3 seconds, and none begins
        // in the last two seconds. With b = 0.5 and `until` = 12 the rounds begin at 1.4, 5.3 and
        // 9.2.
        for (double t = 1.4; until - 2 > 1.4 && t < until - 2; t += every) {
            floor_.later(t, scene, [this, ids, b](SportsScene&) {
                // A beat to crouch and two to hold fill the three beats before the leap below.
                for (const core::Uuid& pet : ids)
                    if (PetActor* member = floor_.still(pet))
                        member->sprite->run(Action::sequence({Action::scaleTo(1, 0.8, b), Action::wait(2 * b)}));
            });
            floor_.later(t + 3 * b, scene, [this, ids, z](SportsScene&) {
                const double count = static_cast<double>(ids.size());
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    PetActor* member = floor_.still(ids[i]);
                    if (member == nullptr) continue;
                    // Distance from the middle in slots: four fans get -1.5, -0.5, 0.5 and 1.5.
                    // The outer ones burst out furthest, and the later move back by the same
                    // amount closes the huddle again.
                    const double c = static_cast<double>(i) - (count - 1) / 2;
                    member->setPose(core::Pose::jump, parts_.clock.now());
                    member->sprite->run(Action::sequence(
                        {Action::group({Action::scaleTo(1, 1, 0.15), rise(0.7 * z, 0.3),
                                        Action::rotateBy(-2 * std::numbers::pi, 0.6),
                                        Action::moveBy(0.3 * z * c, 0, 0.6)}),
                         Action::rotateTo(c < 0 ? -0.18 : 0.18, 0.2), Action::moveBy(-0.3 * z * c, 0, 0.5),
                         Action::perform([this, pet = ids[i]](scene::Node&) {
                             if (PetActor* clapper = floor_.still(pet))
                                 clapper->setPose(core::Pose::clap, parts_.clock.now());
                         })}));
                }
            });
        }
        floor_.later(until, scene, resetAll);
        return;
    }
    if (formation == "pyramid") {
        // The first member is left out because it goes on top. The rows together must not hold
        // more than the remaining members, or `next` would run past the end of the list.
        const std::vector<int> rows = party::pyramidRows(static_cast<int>(members.size()) - 1);
        std::vector<std::pair<PetActor*, std::pair<int, QPointF>>> spots; // member, row and stage spot
        std::size_t next = 1;
        const double mid = (left + right) / 2;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int i = 0; i < rows[r]; ++i)
                spots.push_back({members[next++], {static_cast<int>(r), {mid + (i - (rows[r] - 1) / 2.0) * 0.75 * z, floor.y + r * 0.62 * z}}});
        // Added last, so the first member also climbs last, once the rows under it are filled.
        // With rows of 3 and 2 it stands 2 * 0.62z = 1.24z above the floor.
        spots.push_back({members.front(), {static_cast<int>(rows.size()), {mid, floor.y + rows.size() * 0.62 * z}}});
        for (std::size_t k = 0; k < spots.size(); ++k) {
            const auto& [member, where] = spots[k];
            // Converted now, for each member's own display, so that the delayed climb carries a
            // finished local point.
            const QPointF local = parts_.controller.localPoint(where.second, member->display);
            // One climber every two beats after 0.6 seconds: with b = 0.5 the fourth, k = 3, sets
            // off at 3.6.
            floor_.later(0.6 + 2 * b * static_cast<double>(k), scene,
                         [this, pet = member->pet.id, local, row = where.first](SportsScene&) {
                             PetActor* climber = floor_.still(pet);
                             if (climber == nullptr) return;
                             climber->setPose(core::Pose::jump, parts_.clock.now());
                             // Higher rows are drawn in front of lower ones.
                             climber->sprite->setZPosition(0.5 + 0.1 * row);
                             climber->sprite->run(
                                 Action::sequence({Action::moveTo(local.x(), local.y(), 0.45),
                                                   Action::perform([this, pet](scene::Node&) {
                                                       if (PetActor* top = floor_.still(pet))
                                                           top->setPose(core::Pose::clap, parts_.clock.now());
                                                   })}));
                         });
        }
        // Waits one more climbing slot and half a second after the last start, then sways the
        // whole pyramid. The sway uses the groove's key, so resetGroove can end it.
        floor_.later(
            0.6 + 2 * b * static_cast<double>(spots.size()) + 0.5, scene, [this, ids, b](SportsScene&) {
                for (const core::Uuid& pet : ids)
                    if (PetActor* member = floor_.still(pet))
                        member->sprite->run(Action::repeatForever(Action::sequence(
                                                {Action::rotateTo(0.06, b), Action::rotateTo(-0.06, b)})),
                                            std::string(kGroove));
            });
        const double floorY = parts_.controller.localPoint({0, floor.y}, members.front()->display).y();
        floor_.later(until, scene, [this, ids, floorY](SportsScene&) {
            for (const core::Uuid& pet : ids)
                if (PetActor* member = floor_.still(pet)) {
                    resetGroove(*member);
                    // Takes the sprite's x at that moment, so each fan comes straight down from
                    // where it stands.
                    member->sprite->run(Action::moveTo(member->sprite->position().x(), floorY, 0.4));
                }
        });
        return;
    }
    // One sway out and back takes four beats: with b = 0.5 and `until` = 10 there are 5. The
    // groove is then reset by the sequence's last step, not by a timer.
    const int sways = std::max(1, static_cast<int>(std::floor(until / (4 * b))));
    for (std::size_t i = 0; i < members.size(); ++i) {
        PetActor& member = *members[i];
        member.setPose(core::Pose::clap, now);
        member.sprite->run(partyGroove(member, move, b), std::string(kGroove));
        // Neighbours sway in opposite directions. Each pair of moves cancels out, so a fan ends
        // where it started.
        const double d = i % 2 == 0 ? 1 : -1;
        member.sprite->run(
            Action::sequence({Action::repeat(Action::sequence({Action::moveBy(0.9 * z * d, 0, 2 * b),
                                                               Action::moveBy(-0.9 * z * d, 0, 2 * b)}),
                                             sways),
                              Action::perform([this, pet = member.pet.id](scene::Node&) {
                                  if (PetActor* swayer = floor_.still(pet)) resetGroove(*swayer);
                              })}));
    }
}

} // namespace kobble::stage
