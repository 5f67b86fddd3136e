/*
 * Turns the laser's toggle and its held hot key into starts and stops of the stage's game, with
 * `laserOn_` as the shared state. After a start the flag is read back from the stage, since a
 * start may not take hold. The stops leave the flag alone; the stage's LaserEnded report clears
 * it.
 */
#include "app/glue/studio/Laser.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "stage/reports/SceneReports.hpp"

namespace kobble::app {

Laser::Laser(const Doors& doors, stage::StageChases& stage, stage::StageReports& reports, AppShell& shell,
             const CastPresence& cast)
    : household_(doors.household), desktop_(doors.desktop), stage_(stage), shell_(shell), cast_(cast) {
    hearings_.push_back(reports.on<stage::report::LaserEnded>([this](const auto&) { stageLaserEnded(); }));
}

void Laser::toggleLaser() {
    // Comes before the hidden check, so a running laser can be switched off even while the stage
    // is hidden.
    if (laserOn_) return stage_.stopLaser();
    if (desktop_.stageHidden()) return shell_.beep();
    shell_.closePanel();
    stage_.startLaser(laserChasers(), toggledSeconds, {});
    laserOn_ = stage_.laserRunning();
    if (laserOn_)
        shell_.announce(
            content::L("Laser pointer on for 20 seconds. Move the pointer and the pets chase the dot."));
}

void Laser::laserHeld(bool down) {
    if (!down) {
        if (laserOn_) stage_.stopLaser();
        return;
    }
    // A hot key is held, not clicked: no beep when nothing can start.
    if (laserOn_ || desktop_.stageHidden()) return;
    // Without a hot key in the settings the set is empty, as it is for a toggled start.
    const auto combo = household_.settings().combo(HotkeyAction::laser);
    stage_.startLaser(laserChasers(), heldSeconds, combo ? heldKeys(*combo) : std::set<stage::HeldKey>{});
    laserOn_ = stage_.laserRunning();
}

// Works in two passes: first the kinds in `a` of the relations marked as chasing, then the pets on
// the stage whose kind id is among them. A relation that leaves `chase` out counts as not chasing,
// and content without relations gives an empty set.
std::set<core::Uuid> Laser::laserChasers() const {
    std::set<std::string> kinds;
    if (const auto& relations = household_.content().species.relations)
        for (const auto& relation : *relations)
            if (relation.chase.value_or(false)) kinds.insert(relation.a);
    std::set<core::Uuid> chasers;
    for (const auto& pet : cast_.onStageZida())
        if (kinds.contains(std::string(core::enumId(pet.kind)))) chasers.insert(pet.id);
    return chasers;
}

// Tests each modifier bit by itself, so control with shift gives two keys and a combination
// without modifiers gives none.
std::set<stage::HeldKey> Laser::heldKeys(const KeyCombo& combo) {
    std::set<stage::HeldKey> keys;
    if (combo.modifiers & KeyCombo::control) keys.insert(stage::HeldKey::control);
    if (combo.modifiers & KeyCombo::option) keys.insert(stage::HeldKey::option);
    if (combo.modifiers & KeyCombo::shift) keys.insert(stage::HeldKey::shift);
    if (combo.modifiers & KeyCombo::command) keys.insert(stage::HeldKey::command);
    return keys;
}

} // namespace kobble::app
