#pragma once

#include "stage/fixtures/PointerFixture.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/shows/games/GameShow.hpp"

namespace kobble::stage::test {

// The shows with the stage's own pointer: presses reach the show panel as the desktop's would.
struct PointedShow : GameShow {
    test::FakeClickThrough panels;
    StagePointing pointing{stage, stageHooks, clock, panels};

    PointedShow() { stageHooks.install(pointing); }
    ~PointedShow() { stageHooks.remove(pointing); }

    // Presses at a point of the panel: `across` of its width from its left, `down` points below its top.
    void pressPanel(double across, double down) {
        const QRectF frame = shows.showPanelItem()->frame;
        desktop.pointer = stage.space().toDesktop({frame.x() + across * frame.width(), frame.y() + frame.height() - down});
        pointing.pointerMoved();
        pointing.mouseDown(1, 1);
        pointing.mouseUp();
    }
};

} // namespace kobble::stage::test
