/*
 * Lays a trial on the show's timeline: the hearing first, then the viewer's vote and the verdict.
 * The roles are looked up once and copied into the beats, so the beats do not depend on locals of
 * the functions that laid them. The vote travels from the panel's callback to the verdict beat
 * through a shared optional. The mystery show enters here too and goes either to this trial or to
 * the whodunit.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/stories/Stories.hpp"
#include "stage/shows/stories/StoryProps.hpp"

#include <array>

namespace kobble::stage::stories {

using scene::Action;

namespace {

// A null pointer is a role nobody plays; check it before reaching for the actor's sprite or pet.
struct Court {
    PetActor* judge = nullptr;
    PetActor* defendant = nullptr;
    PetActor* lawyer = nullptr;
    PetActor* witness = nullptr;
};

enum class Party { lawyer, defendant, witness };
struct Turn {
    Party speaker;
    std::string_view key;
};
// The first three are every show's; a full show hears the rest, the exhibit before the fifth.
constexpr std::array<Turn, 7> kTurns{{{Party::lawyer, "lawyerSays"},
                                      {Party::defendant, "defendantSays"},
                                      {Party::witness, "witnessSays"},
                                      {Party::lawyer, "crossSays"},
                                      {Party::witness, "witnessSays"},
                                      {Party::defendant, "defendantSays"},
                                      {Party::lawyer, "closingArgumentSays"}}};
// Counted from 0, so it names the witness's second turn. A short show stops after index 2 and does
// not reach it.
constexpr std::size_t kExhibitTurn = 4;

constexpr std::string_view kGuilty = "guilty";
constexpr std::string_view kNotGuilty = "notGuilty";

PetActor* speaker(const Court& court, Party party) {
    switch (party) {
    case Party::lawyer: return court.lawyer;
    case Party::defendant: return court.defendant;
    case Party::witness: return court.witness;
    }
    return nullptr;
}

// Whether the show is full and who has a turn is settled while laying; the lines themselves are
// picked when their beat runs.
void layHearing(ShowDirector& director, const Court& court, const std::string& caseText) {
    auto& timeline = director.timeline();
    timeline.beat(2.8, [&d = director, court, caseText] {
        d.panel(caseText, d.run().plan.show.string("intro"));
        d.place(bench(d.size()), d.point(0.5, 0), -8);
        // The judge enters before the lift below, because the lift is added to whatever position
        // the sprite has at that moment.
        d.enter(court.judge, 0.5, -1);
        // Behind the bench, raised so the judge shows over it.
        if (court.judge != nullptr) court.judge->sprite->setPosition(court.judge->sprite->position() + QPointF(0, 0.55 * d.size()));
        d.enter(court.defendant, 0.2, 1);
        d.enter(court.lawyer, 0.32, 1);
        d.enter(court.witness, 0.8, -1);
        d.sound(audio::SoundEffect::thump);
        d.sayAny(court.judge, "judgeSays");
    });
    timeline.beat(2.6, [&d = director, court, caseText] {
        d.panel(caseText, content::L("All rise!"));
        for (PetActor* party : {court.defendant, court.lawyer, court.witness}) d.hop(party, 1, 0.2);
        for (PetActor* watcher : d.audience()) d.hop(watcher, 1, 0.15);
    });
    const std::size_t turns = director.run().plan.full ? kTurns.size() : 3;
    for (std::size_t i = 0; i < turns; ++i) {
        PetActor* who = speaker(court, kTurns[i].speaker);
        // A party nobody plays has no turn, and without a witness no exhibit either.
        if (who == nullptr) continue;
        // The exhibit gets a beat of its own, laid just ahead of this turn's beat in the same pass
        // of the loop.
        if (i == kExhibitTurn)
            timeline.beat(3.6, [&d = director, court] {
                d.walk(court.lawyer, 0.42, 2.6);
                // The pick supplies the exhibit's words; the prop shown for it is the sock
                // whatever they say.
                const auto exhibit = d.picked("exhibits", 1).value_or(content::L("a sock"));
                d.panel(content::L("Exhibit A"), exhibit);
                d.timeline().at(0.8, [&d, court] {
                    if (court.lawyer != nullptr) {
                        const auto shown = sock(d.size());
                        d.hold(court.lawyer, shown, 1.1, true);
                        const double s = d.run().speed;
                        // Actions take real seconds, hence the division by the speed: at speed 2
                        // the sock waits 1.1 s and fades in 0.1 s. At speed 1 it is gone 0.8 + 2.2
                        // + 0.2 = 3.2 s into the beat of 3.6.
                        shown->run(Action::sequence({Action::wait(2.2 / s), Action::fadeOut(0.2 / s), Action::removeFromParent()}));
                    }
                    d.gasp(d.audience());
                });
            });
        timeline.beat(3.4, [&d = director, court, who, i, key = kTurns[i].key] {
            // The lawyer speaks at 0, 3 and 6: the opening and closing turns (even) are held at
            // 0.36, the cross-examination (odd) at 0.62, nearer the witness at 0.8.
            if (who != nullptr && who == court.lawyer) d.walk(who, i % 2 == 0 ? 0.36 : 0.62, 2.6);
            d.timeline().at(0.6, [&d, who, key] {
                // One pick serves both the bubble and the panel, so the two show the same words.
                // With no line to pick nobody speaks, and the panel's body is set from the empty
                // pick.
                const auto line = d.random().pick(d.run().plan.show.strings(key));
                if (line) d.say(who, *line);
                d.run().model->setBody(line);
            });
        });
    }
}

void layVerdict(ShowDirector& director, const Court& court) {
    auto& timeline = director.timeline();
    // Shared by the callback that writes the vote and the beat that reads it; both hold it, so it
    // outlives this function.
    const auto jury = std::make_shared<std::optional<std::string>>();
    timeline.beat(director.run().plan.full ? 6 : 4.5, [&d = director, jury] {
        d.panel(content::L("You're the jury"), content::L("Guilty, or not guilty?"),
                {{std::string(kGuilty), content::L("Guilty")}, {std::string(kNotGuilty), content::L("Not guilty")}},
                [&d, alive = d.lifetime(), jury](const std::string& id) {
                    *jury = id;
                    // The vote is stored without asking, as the callback owns a share of it, but
                    // the director is touched only while it is alive. Either verdict counts as
                    // got: a juror has no wrong answer.
                    if (alive) d.run().youGotIt = true;
                });
    });
    timeline.beat(3.4, [&d = director, court, jury] {
        // The jury's word, else the plan's: a first roll of 1 is guilty.
        const auto& rolls = d.run().plan.rolls;
        // A vote of not guilty wins over a first roll of 1. Without a vote, rolls of {1, 0} mean
        // guilty, while {0, 1} or no rolls at all mean not guilty. Votes cast after this beat
        // change nothing.
        const bool guilty = jury->has_value() ? **jury == kGuilty : !rolls.empty() && rolls.front() == 1;
        d.sound(audio::SoundEffect::thump);
        d.label("BANG", 0.52, 1.6, "#241F2B");
        d.panel(content::L("The verdict"), d.run().plan.show.string(guilty ? "guiltyVerdict" : "notGuiltyVerdict"));
        if (guilty) {
            if (court.defendant != nullptr) d.stage().emote(court.defendant->pet.id, core::Mood::sad, 3);
            d.sayAny(court.defendant, "sorrySays");
        } else {
            d.hop(court.defendant, 3, 0.25);
            d.cheer(d.audience(), true);
        }
    });
    timeline.beat(2.6, [&d = director, court] {
        d.place(sock(d.size()), d.point(0.26, 0.1), 6);
        d.sayAny(court.judge, "closingSays");
        d.hearts(court.defendant);
    });
}

} // namespace

// A judge hears the parties and the viewer is the jury: the pick decides the verdict, else the
// plan's first roll. The court names no winners.
void playCourt(ShowDirector& director) {
    const Court court{.judge = director.role("judge"), .defendant = director.role("defendant"),
                      .lawyer = director.role("lawyer"), .witness = director.role("witness")};
    // Falls back from the picked case to the show's intro, and then to an empty text, so the
    // panels can use it without a check.
    const std::string caseText = director.picked("cases", 0).or_else([&] { return director.run().plan.show.string("intro"); }).value_or("");
    director.seatAudience();
    layHearing(director, court, caseText);
    layVerdict(director, court);
}

void playMystery(ShowDirector& director) {
    // The exact variant name selects the trial; any other variant plays the whodunit.
    if (director.run().plan.show.variant == "court") return playCourt(director);
    playWhodunit(director);
}

} // namespace kobble::stage::stories
