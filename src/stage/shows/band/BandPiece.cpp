/*
 * Lays out a whole band contest in one go: opening, soundcheck, a set for each band, the vote, the
 * crowning and, in a full show, an encore. Names, songs and scores are fixed at layout and copied
 * into the beats, which look pets up by id when they run. BandNight is shared between the beats
 * and carries the meter, the instruments in hand, the score rows and the viewer's vote. A valid
 * vote replaces the run's winners, which the crowning and the encore read only when their beats
 * come.
 */
#include "stage/shows/band/BandPiece.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <charconv>
#include <map>

namespace kobble::stage {

using scene::Action;
using scene::TimingCurve;

namespace music {

std::vector<std::string> instruments(const content::ShowDefinition& show) {
    auto ids = show.ids("instruments");
    if (ids.empty()) ids = {"drums", "keytar", "kazoo", "triangle"};
    return ids;
}

// A name without a sound of its own, the default kit's triangle among them, plays the tune.
audio::SoundEffect soundOf(std::string_view instrument) {
    if (instrument == "drums") return audio::SoundEffect::drums;
    if (instrument == "kazoo") return audio::SoundEffect::kazoo;
    if (instrument == "keytar") return audio::SoundEffect::keys;
    return audio::SoundEffect::tune;
}

} // namespace music

namespace {

// A band as the piece plays it, fixed when the timeline is laid out.
struct Band {
    // The band's team in the plan, which the vote names.
    std::size_t team = 0;
    // Never empty once band() has built the list; the beats call front() and back() without
    // asking.
    std::vector<core::Uuid> members;
    std::string name;
    std::string song;
    // Out of ten; 6 stands when the plan has no score for the band.
    int score = 6;
};

// What the beats share while the show plays.
struct BandNight {
    std::shared_ptr<scene::Node> meter;
    // The chosen team's index as text, empty until the viewer votes.
    std::optional<std::string> picked;
    // Grows by one row after each set, so the scoreboard shows the bands that have played so far.
    std::vector<std::pair<core::Uuid, int>> rows;
    // Keyed by the place in the list of bands, not by the team number.
    std::map<std::size_t, std::vector<std::shared_ptr<scene::Node>>> held;
};

// Band 0 waits on the left, the others on the right, each a little further in.
double homeX(std::size_t band, std::size_t member) {
    // Members stand 0.07 apart towards the middle: 0.16 and 0.23 on the left, 0.78 and 0.71 on the
    // right.
    const double j = static_cast<double>(member);
    return band == 0 ? 0.16 + 0.07 * j : 0.78 - 0.07 * j;
}
double entryX(std::size_t band, std::size_t member) {
    // Keeps later bands from entering on one spot: the first member of band 1 comes in at 0.78,
    // that of band 2 at 0.83.
    return band == 0 ? homeX(0, member) : homeX(band, member) + 0.05 * static_cast<double>(band - 1);
}

void bob(ShowDirector& d, const std::vector<PetActor*>& actors, double height) {
    if (d.stage().reduceMotion) return;
    const double s = d.timeline().speed(), up = height * d.size();
    // Up and down cancel out, so the sprite ends where it began. Two rounds take 0.64 seconds at
    // speed 1.
    const Action once = Action::sequence({Action::moveBy(0, up, 0.16 / s).withCurve(TimingCurve::easeOut),
                                          Action::moveBy(0, -up, 0.16 / s).withCurve(TimingCurve::easeIn)});
    for (PetActor* on : actors) on->sprite->run(Action::repeat(once, 2));
}

// Resolved at the moment of playing, so members who have left are simply passed over.
std::vector<PetActor*> onStage(ShowDirector& d, const std::vector<core::Uuid>& members) {
    std::vector<PetActor*> on;
    for (const core::Uuid& id : members)
        if (PetActor* found = d.actor(id)) on.push_back(found);
    return on;
}

void opening(ShowDirector& d, const std::vector<Band>& bands, const std::shared_ptr<BandNight>& night,
             std::optional<core::Uuid> judge) {
    // The bands are copied because band() has returned long before the beat runs; only the
    // director is held by reference.
    d.timeline().beat(2.4, [&d, bands, night, judge] {
        d.panel(d.run().plan.show.string("intro").transform([](const std::string& t) { return content::L(t); }),
                std::nullopt);
        PetActor* host = d.actor(judge);
        d.enter(host, 0.06, 1);
        d.sayAny(host, "judgeSays");
        d.place(night->meter, d.point(0.94, 0), -20);
        for (std::size_t i = 0; i < bands.size(); ++i)
            for (std::size_t j = 0; j < bands[i].members.size(); ++j) d.enter(d.actor(bands[i].members[j]), entryX(i, j), 1);
    });
}

void soundcheck(ShowDirector& d, const std::vector<Band>& bands) {
    d.timeline().beat(d.run().plan.full ? 4.4 : 3.0, [&d, bands] {
        d.panel(content::L("Soundcheck"), std::nullopt);
        // Called inside a running beat, so the times count from its start. In a short show a third
        // band checks in at 2.8, still within the beat's 3.0, as both are stretched alike.
        for (std::size_t i = 0; i < bands.size(); ++i)
            d.timeline().at(1.4 * static_cast<double>(i), [&d, first = bands[i].members.front()] {
                PetActor* on = d.actor(first);
                d.say(on, content::LP("check, check."));
                d.sound(audio::SoundEffect::beep);
                d.hop(on, 1, 0.15);
            });
    });
}

void set(ShowDirector& d, const std::vector<Band>& bands, std::size_t i, const std::vector<std::string>& kit,
         const std::shared_ptr<BandNight>& night) {
    const Band& band = bands[i];
    const int notes = d.run().plan.full ? 10 : 5;
    d.timeline().beat(2.4, [&d, band, i, kit, night] {
        for (std::size_t j = 0; j < band.members.size(); ++j) {
            PetActor* on = d.actor(band.members[j]);
            if (on == nullptr) continue;
            d.walk(on, 0.42 + 0.14 * static_cast<double>(j), 2.6);
            // Each band starts two places further into the kit: of the default four, band 0 gets
            // drums and keytar, band 1 kazoo and triangle, and band 2 drums again. The kit must
            // not be empty, which music::instruments sees to.
            auto instrument = ShowProps::instrument(kit[(j + 2 * i) % kit.size()], d.size());
            d.hold(on, instrument, 0.35, false);
            night->held[i].push_back(std::move(instrument));
        }
        d.panel(content::L("{band} plays \u201C{song}\u201D", {{"band", band.name}, {"song", band.song}}), std::nullopt);
        d.sayAny(d.actor(band.members.front()), "bandSays", {{"band", band.name}});
    });
    constexpr std::string_view colours[] = {"#5B4BDB", "#E5484D", "#2E9E5B"};
    for (int k = 0; k < notes; ++k)
        d.timeline().beat(2.0, [&d, band, i, k, notes, kit, night, colour = colours[k % 3]] {
            // The notes run through the whole kit from the band's own starting place, whether or
            // not somebody holds that instrument.
            d.sound(music::soundOf(kit[(static_cast<std::size_t>(k) + 2 * i) % kit.size()]));
            d.notes(0.5, 1.4, 3, colour);
            bob(d, onStage(d, band.members), 0.18);
            for (PetActor* watching : d.audience()) d.wiggle(watching, 2, 0.1);
            if (const auto fill = night->meter->childNamed(ShowProps::meterFill)) {
                // A score of 8 over five notes fills the meter in steps of 0.16 up to 0.8. All
                // bands share the meter, so the next band's first note brings it back to that
                // band's first step.
                const double height = std::max(0.02, std::min(1.0, (k + 1) * (band.score / 10.0) / notes));
                fill->run(Action::scaleTo(1, height, 0.4 / d.timeline().speed()));
            }
            // The solo falls on the sixth note of ten or the third of five, and goes to the last
            // member, who in a band of one is also its first.
            if (k == notes / 2) {
                PetActor* soloist = d.actor(band.members.back());
                d.sayAny(soloist, "soloSays");
                d.spin(soloist);
            }
        });
    d.timeline().beat(2.4, [&d, band, i, night] {
        d.sound(audio::SoundEffect::cheer);
        d.cheer(d.audience(), false);
        night->rows.emplace_back(band.members.front(), band.score);
        d.scoreboard(night->rows);
        for (const auto& instrument : night->held[i]) d.remove(instrument);
        for (std::size_t j = 0; j < band.members.size(); ++j) d.walk(d.actor(band.members[j]), homeX(i, j), 2.6);
    });
}

void vote(ShowDirector& d, const std::vector<Band>& bands, const std::shared_ptr<BandNight>& night) {
    std::vector<scene::ShowPanelOption> options;
    // The id is the team's place in the plan, since teams with nobody on stage are left out: if
    // team 1 is missing, the options are "0" and "2".
    for (const Band& band : bands) options.push_back({.id = std::to_string(band.team), .label = band.name});
    d.timeline().beat(5.0, [&d, options, night] {
        d.panel(content::L("Who rocked it?"), content::L("Pick your favorite."), options,
                [&d, weak = std::weak_ptr(night)](const std::string& id) {
                    const auto heard = weak.lock();
                    if (!heard) return;
                    heard->picked = id;
                    d.run().youGotIt = true;
                });
    });
    // A beat of its own after the question, so the viewer has the whole 5.0 (stretched) to choose
    // before the vote is read.
    d.timeline().beat(0.2, [&d, night] {
        const auto& teams = d.run().plan.teams;
        int picked = -1;
        if (night->picked) {
            const std::string& id = *night->picked;
            const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), picked);
            // The whole text must be a number; "2x" counts as no vote.
            if (error != std::errc{} || end != id.data() + id.size()) picked = -1;
        }
        // Without a usable vote the winners stay as the plan set them.
        if (picked >= 0 && static_cast<std::size_t>(picked) < teams.size())
            d.run().winners = teams[static_cast<std::size_t>(picked)];
        d.crown(d.run().winners, content::L("The winning band"));
    });
    // Does nothing but move the cursor, leaving the crowning time before the next beat.
    d.timeline().beat(5.4, [] {});
}

void encore(ShowDirector& d) {
    for (int e = 0; e < 4; ++e)
        d.timeline().beat(2.0, [&d, e] {
            if (e == 0) d.panel(content::L("Encore!"), std::nullopt);
            d.sound(e % 2 == 0 ? audio::SoundEffect::drums : audio::SoundEffect::tune);
            d.notes(0.5, 1.4, 3, "#E5484D");
            // The winners are read here rather than at layout, when the vote has not been held.
            bob(d, onStage(d, d.run().winners), 0.2);
            d.cheer(d.audience(), false);
        });
}

} // namespace

void band(ShowDirector& d) {
    const auto& plan = d.run().plan;
    const PetActor* judge = d.role("judge");
    const std::optional<core::Uuid> judgeID = judge ? std::optional{judge->pet.id} : std::nullopt;
    // A band is a planned team with somebody on stage; it keeps the team's place in the plan.
    std::vector<Band> bands;
    for (std::size_t team = 0; team < plan.teams.size(); ++team) {
        Band band{.team = team};
        for (const core::Uuid& member : plan.teams[team])
            if (d.actor(member) != nullptr) band.members.push_back(member);
        if (!band.members.empty()) bands.push_back(std::move(band));
    }
    // There is no contest with one band: nothing is laid out at all.
    if (bands.size() < 2) return;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i].name = d.picked("bands", static_cast<int>(bands[i].team))
                            .value_or(content::L("Band {n}", {{"n", content::LN(bands[i].team + 1)}}));
        // The score is looked up under the first member present, not under the team.
        const auto score = plan.scores.find(bands[i].members.front());
        bands[i].score = score == plan.scores.end() ? 6 : score->second;
    }
    const auto kit = music::instruments(plan.show);
    auto night = std::make_shared<BandNight>();
    night->meter = d.props().applauseMeter(d.size());

    d.seatAudience();
    opening(d, bands, night, judgeID);
    soundcheck(d, bands);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The song must be chosen before set(), which copies the band into its beats.
        bands[i].song = d.random().pick(plan.show.strings("songs")).value_or("");
        set(d, bands, i, kit, night);
    }
    vote(d, bands, night);
    if (plan.full) encore(d);
    d.timeline().beat(1.2, [] {});
}

} // namespace kobble::stage
