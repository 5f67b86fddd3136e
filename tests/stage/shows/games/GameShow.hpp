#pragma once

#include "content/catalogs/story/ShowCatalog.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/shows/ShowReports.hpp"
#include "stage/shows/ShowStage.hpp"

#include <algorithm>
#include <functional>
#include <string_view>

namespace kobble::stage::test {

// Pets 0 to 9 on the floor of one wide monitor with the shows installed: a test gives a game's
// definition as the catalogue writes it, plays it and follows it on the fake clock.
struct GameShow : WorldFixture {
    ShowStage shows;
    std::vector<brain::ShowOutcome> ended;
    Hearing hearing = stage.reports.on<report::ShowEnded>([this](const report::ShowEnded& r) { ended.push_back(r.outcome); });

    explicit GameShow(const render::Theme& look = theme())
        : WorldFixture({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))}), shows(parts({}, &look)) {
        stageHooks.install(shows);
        for (int n = 0; n < 10; ++n) place(n, "floor-1", 100 + 60 * n);
    }
    ~GameShow() { stageHooks.remove(shows); }
    GameShow(const GameShow&) = delete;
    GameShow& operator=(const GameShow&) = delete;

    static core::Uuid pet(int n) { return samplePet(n).id; }
    static content::ShowDefinition definition(std::string_view json) {
        auto decoded = core::decodeText<content::ShowDefinition>(json);
        if (!decoded) throw std::runtime_error(decoded.error().describe());
        return *decoded;
    }
    const ShowRun& run() const { return *shows.run(); }
    scene::ShowPanelModel& panel() const { return *shows.run()->model; }

    // Moves the clock on in small steps until `done` holds or the show ends; whether it held.
    bool playUntil(const std::function<bool()>& done, double limit = 600) {
        for (double t = 0; t < limit && shows.isPlayingShow(); t += 0.05) {
            if (done()) return true;
            clock.advance(0.05);
        }
        return shows.isPlayingShow() && done();
    }
    void playToEnd() {
        while (shows.isPlayingShow()) clock.advance(0.5);
    }
    std::size_t heard(audio::SoundEffect effect) const { return static_cast<std::size_t>(std::ranges::count(app.sounds, effect)); }
    std::vector<std::string> saidBy(int n) const {
        std::vector<std::string> lines;
        for (const auto& [who, text] : hooks.said)
            if (who == pet(n)) lines.push_back(text);
        return lines;
    }
};

} // namespace kobble::stage::test
