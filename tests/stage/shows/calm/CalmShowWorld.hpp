#pragma once

#include "render/fixtures/PictureFile.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/shows/ShowReports.hpp"
#include "stage/shows/ShowStage.hpp"

#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage::test {

// Pets 0 to 5 on the floor of one wide monitor and the shows installed; every panel the show puts
// up and every line said is noted in order.
struct CalmShowWorld : WorldFixture {
    struct Panel {
        std::optional<std::string> caption, body;
        bool operator==(const Panel&) const = default;
    };

    ShowStage shows{parts()};
    std::vector<brain::ShowOutcome> ended;
    std::vector<Panel> panels;
    core::Date lastPanelAt;
    // The run as it started, kept past its end.
    ShowRun playing;
    Hearing hearing = stage.reports.on<report::ShowEnded>([this](const report::ShowEnded& r) { ended.push_back(r.outcome); });

    CalmShowWorld() : WorldFixture({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))}) {
        stageHooks.install(shows);
        for (int n = 0; n < 6; ++n) place(n, "floor-1", 100 + 60 * n);
    }
    ~CalmShowWorld() { stageHooks.remove(shows); }

    core::Uuid pet(int n) const { return samplePet(n).id; }

    bool play(const brain::ShowPlan& plan, double speed = 4) {
        if (!shows.playShow(plan, false, speed)) return false;
        playing = *shows.run();
        const auto model = shows.run()->model;
        // A panel is set field by field: what one moment of the show leaves up is one panel. The
        // model is its observers' owner, so they name it without holding it.
        model->observers().add([this, model = model.get()] {
            const Panel now{model->caption(), model->body()};
            if (!panels.empty() && lastPanelAt == clock.now()) panels.pop_back();
            if (panels.empty() || panels.back() != now) panels.push_back(now);
            lastPanelAt = clock.now();
        });
        return true;
    }
    // The nominal seconds of the blooper reel the engine adds after a report piece of `piece`
    // nominal seconds, with `cast` of the show's pets on stage: none once a short show is long.
    static double bloopers(bool full, double piece, std::size_t cast) {
        if (!full && (1.6 + piece) * 1.05 >= 60) return 0;
        const std::size_t n = std::min<std::size_t>(cast, 4);
        const int takes = full ? std::clamp(static_cast<int>(n) + 1, 2, 4) : 2;
        return 3 + 4.0 * takes + 3 + 0.2;
    }
    // Show seconds of the timeline, played out in real seconds at the show's speed.
    // The clock and the drawing's actions together, a tenth of a second at a time.
    void playFor(double showSeconds) {
        for (double left = showSeconds / playing.speed; left > 1e-9; left -= 0.1) {
            const double step = std::min(left, 0.1);
            clock.advance(step);
            stage.scene(1)->advanceActions(step);
        }
    }
    void playToEnd() { playFor(playing.length + playing.speed); }

    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const Panel& p : panels)
            if (p.caption && (out.empty() || out.back() != *p.caption)) out.push_back(*p.caption);
        return out;
    }
    const Panel* panelCaptioned(std::string_view caption) const {
        const auto found = std::ranges::find_if(panels, [&](const Panel& p) { return p.caption == caption; });
        return found == panels.end() ? nullptr : &*found;
    }
    std::vector<std::string> saidBy(int n) const {
        std::vector<std::string> out;
        for (const auto& [who, text] : hooks.said)
            if (who == pet(n)) out.push_back(text);
        return out;
    }
    // The show's strip as the stage draws it now, a pet size round it and five above its floor,
    // over a light and a dark desktop: `<name>-light.png` and `<name>-dark.png`.
    bool keepStrip(const std::string& name) const {
        scene::StageScene& scene = *stage.scene(1);
        scene::SceneRenderer renderer(2);
        QImage whole = renderer.blankImage(scene);
        renderer.drawAll(scene, whole);
        const double s = stage.pointSize(), scale = 2;
        const QPointF from = stage.localPoint({playing.left - s, playing.surface.y - 0.4 * s}, 1);
        const QPointF to = stage.localPoint({playing.right + s, playing.surface.y + 5 * s}, 1);
        const QRect crop = QRectF(scale * from.x(), whole.height() - scale * to.y(), scale * (to.x() - from.x()),
                                  scale * (to.y() - from.y()))
                               .toAlignedRect()
                               .intersected(whole.rect());
        const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
        std::filesystem::create_directories(dir);
        bool kept = !crop.isEmpty();
        for (const auto& [desktop, shade] : {std::pair{QColor("#E9EDF2"), "light"}, std::pair{QColor("#1C1E24"), "dark"}}) {
            QImage frame(crop.size(), QImage::Format_ARGB32);
            frame.fill(desktop);
            QPainter painter(&frame);
            painter.drawImage(QPoint(), whole, crop);
            painter.end();
            kept = render::test::savePicture(frame, dir / (name + "-" + shade + ".png")) && kept;
        }
        return kept;
    }
    std::size_t propsOnStage() const { return stage.scene(1)->zida().children().size(); }
    // The show's prop standing at that depth in the layer, if it is up.
    const scene::Node* propAt(double z, bool effects = false) const {
        const scene::StageScene& scene = *stage.scene(1);
        for (const auto& child : (effects ? scene.effects() : scene.zida()).children())
            if (child->zPosition() == z) return child.get();
        return nullptr;
    }
};

} // namespace kobble::stage::test
