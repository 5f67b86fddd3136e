/*
 * Lays a spelling contest out on the director's timeline, with one turn for each usable word the
 * plan picked. The setup checks the cast and the words, then queues the welcome, the line-up, the
 * turns and the crowning. Each turn queues its own beats for stepping up, hearing the word,
 * spelling it, being judged and walking back. The plan's rolls settle who spells correctly, while
 * the judging callbacks keep a shared tally for the scoreboard.
 */
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/games/Misspelling.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <QString>
#include <algorithm>
#include <limits>
#include <map>

namespace kobble::stage::games {
namespace {

// Passed to the grapheme split as its limit; with ten letters the spelling beat lasts 10 * 0.45 +
// 1 = 5.5.
constexpr std::size_t kLettersSpelled = 10;

// The speller at index 2 stands at 0.75 + 0.16 = 0.91. Entering and walking back both use this, so
// a speller returns to the same spot.
double placeInLine(std::size_t speller) { return 0.75 + 0.08 * static_cast<double>(speller); }

struct Bee {
    ShowDirector& director;
    PetActor* host;
    std::vector<PetActor*> spellers;
    // Held by pointer so that the callbacks, which copy the members rather than `this`, add to one
    // tally. A speller has an entry only after a first correct word.
    std::shared_ptr<std::map<core::Uuid, int>> points = std::make_shared<std::map<core::Uuid, int>>();

    void turn(std::size_t position, const std::string& word, bool right, std::size_t speller) const;
};

// The speller steps up, hears the word, spells it a letter a bubble and is judged.
void Bee::turn(std::size_t position, const std::string& word, bool right, std::size_t index) const {
    // Either misspelling may equal the other or the word itself, so the search below drops repeats
    // and the panel offers one to three choices.
    const std::string first = misspell(word, static_cast<int>(position)), second = misspell(word, static_cast<int>(position) + 7);
    std::vector<std::string> spellings{word};
    for (const std::string& wrong : {first, second})
        if (std::ranges::find(spellings, wrong) == spellings.end()) spellings.push_back(wrong);
    spellings = director.random().shuffled(std::move(spellings));
    PetActor* speller = spellers[index];

    director.walkBeat(speller, 0.5, 1.6);
    director.timeline().beat(2.6, [&d = director, host = host, word, spellings, position] {
        d.say(host, content::LP("your word is: {word}.", {{"word", word}}));
        std::vector<scene::ShowPanelOption> options;
        for (const std::string& spelling : spellings) options.push_back({spelling, spelling});
        d.panel(content::L("Word {n}", {{"n", content::LN(position + 1)}}),
                content::L("How do you spell it?"), std::move(options),
                [&d, alive = d.lifetime(), word](const std::string& id) {
                    // Each option's id is its spelling, so comparing it with the word judges the
                    // user's pick.
                    if (alive) d.run().youGotIt = id == word;
                });
    });
    // A wrong speller spells out `first`, the same misspelling the panel was built from.
    const auto characters = core::splitGraphemes(right ? word : first, kLettersSpelled).characters;
    std::vector<std::string> letters;
    for (std::string_view c : characters)
        letters.push_back(QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size())).toUpper().toStdString());
    director.timeline().beat(static_cast<double>(letters.size()) * 0.45 + 1, [&d = director, speller, letters] {
        for (std::size_t a = 0; a < letters.size(); ++a)
            d.timeline().at(0.45 * static_cast<double>(a), [&d, speller, letter = letters[a]] { d.say(speller, letter); });
    });
    director.timeline().beat(2.4, [&d = director, speller, word, right, points = points, spellers = spellers] {
        d.run().model->setRight(word);
        // Clearing the handler stops a late pick from changing the user's result after the answer
        // is shown.
        d.run().model->setOnPick({});
        if (right) {
            ++(*points)[speller->pet.id];
            d.sound(audio::SoundEffect::ding);
            d.hop(speller, 2, 0.25);
            d.cheer(d.audience(), false);
        } else {
            d.sound(audio::SoundEffect::buzz);
            d.sayAny(speller, "wrongSay");
            d.stage().emote(speller->pet.id, core::Mood::sad, 3);
        }
        std::vector<std::pair<core::Uuid, int>> rows;
        for (PetActor* each : spellers) rows.emplace_back(each->pet.id, points->contains(each->pet.id) ? points->at(each->pet.id) : 0);
        d.scoreboard(rows);
    });
    director.walkBeat(speller, placeInLine(index), 1.6);
}

} // namespace

// The contestants take turns at the microphone spelling the host's words out a letter at a time.
void playSpellingBee(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const auto words = plan.show.strings("words");
    const Bee bee{director, director.role("host"), director.contestants()};
    // Leaving here queues nothing, and it keeps the modulo below from dividing by zero.
    if (bee.spellers.empty() || words.empty()) return;

    director.seatAudience();
    director.welcome(bee.host, 0.15);
    director.timeline().beat(1.6, [&d = director, spellers = bee.spellers] {
        d.place(ShowProps::microphone(d.size()), d.point(0.55, 0), 4);
        for (std::size_t k = 0; k < spellers.size(); ++k) d.enter(spellers[k], placeInLine(k), -1);
    });
    for (std::size_t r = 0; r < plan.picks.size(); ++r) {
        const std::string* word = entry(words, plan.picks[r]);
        // A skipped round still uses up its number, so speller and roll stay matched to the plan's
        // positions.
        if (word == nullptr) continue;
        const std::size_t speller = r % bee.spellers.size();
        const int* roll = entry(plan.rolls, static_cast<long long>(r));
        // The roll names the speller who gets the word right: with three spellers, round 4 belongs
        // to speller 1 and is right only when roll 4 is 1.
        bee.turn(r, *word, roll != nullptr && *roll == static_cast<int>(speller), speller);
    }
    director.crown(plan.winners, content::L("Champion speller"));
    director.timeline().beat(5, [] {});
}

} // namespace kobble::stage::games
