/*
 * Plays a survey game in which two sides take turns guessing ranked answers while the user picks
 * the top one. For each usable board a round builds one board node, draws the guessers and their
 * luck at once, and queues a beat for each guess. Those beats later turn rows over and add to a
 * score shared across the rounds. The plan's winning side gets better odds in the guesses, but the
 * crown is taken from the plan and not from the points.
 */
#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/games/SurveyBoard.hpp"

#include <array>
#include <set>

namespace kobble::stage::games {
namespace {

// What the rounds share while they play: the teams' points, kept for the whole show.
struct SurveyScores {
    // Indexed by side, 0 or 1, which is why the scoreboard loop stops at two teams.
    std::array<int, 2> points{};
};

// The board's ranked answers, when it has at least three and all are texts.
std::optional<std::vector<std::string>> rankedAnswers(const content::JSONValue::Object& board) {
    const auto found = board.find("answers");
    if (found == board.end()) return std::nullopt;
    const auto list = found->second.arrayValue();
    // The minimum also guarantees that a round can read the first answer without checking for an
    // empty list.
    if (!list || list->size() < 3) return std::nullopt;
    std::vector<std::string> ranked;
    for (const content::JSONValue& answer : *list) {
        const auto* text = std::get_if<std::string>(&answer.payload());
        // One answer that is not a text rejects the whole board, since dropping it would shift the
        // ranks and points of those below.
        if (text == nullptr) return std::nullopt;
        ranked.push_back(*text);
    }
    return ranked;
}

// Copies of these members go into the callbacks. `favourite` is the index of the side with better
// odds, and `scores` is one object for the whole show, so points carry over from round to round.
struct Round {
    ShowDirector& director;
    PetActor* host;
    std::vector<std::vector<PetActor*>> sides;
    std::size_t favourite;
    std::shared_ptr<SurveyScores> scores;

    void play(int position, const content::JSONValue::Object& board, std::vector<std::string> ranked) const;
    void guess(int side, PetActor* guesser, bool right, int row, const std::shared_ptr<scene::Node>& board,
               const std::vector<std::string>& ranked) const;
};

// Works in two stages: the loop decides each turn's outcome while queueing, and the queued beats
// only act it out. `revealed` therefore tracks what the board will show by then, not what it shows
// now.
void Round::play(int position, const content::JSONValue::Object& board, std::vector<std::string> ranked) const {
    const double size = director.size();
    const auto node = surveyBoard(director.props(), static_cast<int>(ranked.size()), size);
    // The user is offered the top four answers, or three when the board has no more. Shuffling
    // keeps the right one from standing first each time.
    std::vector<std::string> offered(ranked.begin(), ranked.begin() + std::min<std::ptrdiff_t>(4, std::ssize(ranked)));
    offered = director.random().shuffled(std::move(offered));

    director.timeline().beat(2.4, [&d = director, host = host, node, offered, top = ranked.front(), position,
                                   q = objectText(board, "q")] {
        d.place(node, d.point(0.5, 1.1), -30);
        d.say(host, content::LP("we asked 100 pets…"));
        std::vector<scene::ShowPanelOption> options;
        for (const std::string& answer : offered) options.push_back({answer, answer});
        d.panel(content::L("Round {n}", {{"n", content::LN(position + 1)}}), q, std::move(options),
                [&d, alive = d.lifetime(), top](const std::string& id) {
                    if (alive) d.run().youGotIt = id == top;
                });
    });

    std::set<int> revealed;
    const int turns = director.run().plan.full ? 7 : 4;
    // Even positions start with side 0 and odd ones with side 1. With four turns each side gets
    // two at most; with seven the starting side can get four.
    int side = position % 2;
    for (int turn = 0; turn < turns; ++turn, side = 1 - side) {
        const std::vector<PetActor*> none;
        const auto& actors = static_cast<std::size_t>(side) < sides.size() ? sides[static_cast<std::size_t>(side)] : none;
        // A side that is missing or has no actors gives a null guesser, which the sad reaction in
        // `guess` checks for.
        PetActor* guesser = director.random().pick(actors).value_or(nullptr);
        // Three chances in four for the favourite and one in two for the other side, taking the
        // draw as even between 0 and 1.
        const bool right = (static_cast<std::size_t>(side) == favourite ? 0.75 : 0.5) > director.random().unit();
        // Must come before the search for a row: with each row open, the search would run past the
        // last answer.
        if (revealed.size() == ranked.size()) break;
        int row = 0;
        while (revealed.contains(row)) ++row;
        // The row is the highest one still closed, so answers open from the top down. After a
        // wrong guess the next turn tries the same row again.
        guess(side, guesser, right, row, node, ranked);
        if (right) revealed.insert(row);
    }

    director.timeline().beat(1.6, [&d = director, host = host, node, ranked] {
        // Goes through each row without checking, because turning over one already shown changes
        // nothing.
        for (std::size_t row = 0; row < ranked.size(); ++row) revealRow(d.props(), *node, static_cast<int>(row), ranked[row], d.size());
        d.run().model->setRight(ranked.front());
        d.run().model->setOnPick({});
        d.sayAny(host, "rightSay");
    });
    // The board leaves in a beat of its own, after the full list has had its time on stage.
    director.timeline().beat(0.6, [&d = director, node] { d.remove(node); });
}

// Queues one beat in which the guesser speaks first and the verdict follows 1.0 later. The outcome
// and row come in as arguments; only the wording of a wrong guess is drawn when the beat runs.
void Round::guess(int side, PetActor* guesser, bool right, int row, const std::shared_ptr<scene::Node>& board,
                  const std::vector<std::string>& ranked) const {
    director.timeline().beat(2.8, [&d = director, side, guesser, right, row, board, ranked, scores = scores,
                                   actors = static_cast<std::size_t>(side) < sides.size() ? sides[static_cast<std::size_t>(side)]
                                                                                          : std::vector<PetActor*>{}] {
        if (!right) {
            d.say(guesser, d.random().pick(d.run().plan.show.strings("guessSay")).value_or("…"));
            d.timeline().at(1.0, [&d, guesser] {
                d.label("✗", 0.5, 2.2, "#E5484D");
                d.sound(audio::SoundEffect::buzz);
                if (guesser != nullptr) d.stage().emote(guesser->pet.id, core::Mood::sad, 3);
            });
            return;
        }
        d.say(guesser, content::LP("{answer}", {{"answer", ranked[static_cast<std::size_t>(row)]}}));
        // The inner callback takes its own copies, since it runs after the outer one has returned.
        d.timeline().at(1.0, [&d, side, row, board, ranked, scores, actors] {
            revealRow(d.props(), *board, row, ranked[static_cast<std::size_t>(row)], d.size());
            d.sound(audio::SoundEffect::ding);
            // Higher ranks pay more: on a board of five, row 0 gives 5 points and row 4 gives 1.
            scores->points[static_cast<std::size_t>(side)] += static_cast<int>(ranked.size()) - row;
            d.cheer(actors, false);
            std::vector<std::pair<core::Uuid, int>> rows;
            const auto& planTeams = d.run().plan.teams;
            for (std::size_t t = 0; t < std::min<std::size_t>(2, planTeams.size()); ++t)
                if (!planTeams[t].empty()) rows.emplace_back(planTeams[t].front(), scores->points[t]);
            d.scoreboard(rows);
        });
    });
}

} // namespace

// Two teams guess a pet survey's ranked answers, taking turns; the user picks the top answer.
void playSurvey(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    PetActor* host = director.role("host");
    const auto boards = plan.show.objects("boards");
    const Round round{director, host, director.teams(), winningTeam(plan), std::make_shared<SurveyScores>()};

    director.seatAudience();
    director.welcome(host, 0.5);
    director.timeline().beat(1.6, [&d = director, host, sides = round.sides] {
        for (std::size_t p = 0; p < sides.size(); ++p)
            for (std::size_t k = 0; k < sides[p].size(); ++k) {
                // Both teams line up from the edges inward: the third member, k = 2, stands at
                // 0.26 on the left or 0.74 on the right.
                const double step = 0.09 * static_cast<double>(k);
                d.enter(sides[p][k], p == 0 ? 0.08 + step : 0.92 - step, p == 0 ? 1 : -1);
            }
        d.walk(host, 0.5, 2.6);
    });
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        const auto* board = entry(boards, plan.picks[i]);
        auto ranked = board != nullptr ? rankedAnswers(*board) : std::nullopt;
        // A pick outside the list or an unusable board drops its round, but the position still
        // counts for the round's heading and its starting side.
        if (ranked) round.play(static_cast<int>(i), *board, std::move(*ranked));
    }
    director.timeline().beat(0.5, [] {});
    director.crown(plan.winners, content::L("The winning team"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
