/*
 * Plays a news broadcast: headlines, the day's plans, weather, a few segments, sports, a last
 * story and the sign-off. playNews decides at the start which items the plan's facts allow and
 * queues a beat for each, carrying a copy of Newsroom. When a role was never cast, the anchor
 * covers for the weather pet and the reporter. Shared helpers turn optional facts into panel text,
 * so missing facts drop an item or swap its wording.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "content/text/Localization.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/calm/NewsProps.hpp"
#include "stage/shows/calm/PieceText.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace kobble::stage::calm {
namespace {

constexpr std::string_view kJoin = " \u00B7 ";
// How far the anchor is lifted behind the desk, in sizes. weatherWalk undoes it when the anchor
// has to walk.
constexpr double kDeskRaise = 0.38;

// The cast as it stood when the broadcast was laid out, found again at each beat: a pet that
// left the stage since is simply not there.
struct Newsroom {
    ShowDirector& director;
    std::optional<core::Uuid> anchorId, weatherId, reporterId;
    brain::ShowFacts facts;

    PetActor* anchor() const { return director.actor(anchorId); }
    PetActor* weather() const { return director.actor(weatherId); }
    PetActor* reporter() const { return director.actor(reporterId); }
    // The choice goes by whether the role was cast, not by whether the pet is still here. If the
    // weather pet has left, this returns null rather than the anchor; closer works the same way.
    PetActor* presenter() const { return weatherId ? weather() : anchor(); }
    PetActor* closer() const { return reporterId ? reporter() : anchor(); }
};

std::optional<core::Uuid> holderOf(const ShowDirector& director, std::string_view role) {
    const PetActor* actor = director.role(role);
    return actor != nullptr ? std::optional{actor->pet.id} : std::nullopt;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    // The separator goes in only once there is text before it, so "a" and "b" give "a · b", and an
    // empty list gives an empty string.
    for (const std::string& part : parts) out += (out.empty() ? "" : std::string(kJoin)) + part;
    return out;
}

std::optional<std::string> textOf(const content::JSONValue::Object& object, const std::string& field) {
    const auto found = object.find(field);
    if (found == object.end()) return std::nullopt;
    // A field that is missing and one that isn't a string both end up as no text, so a malformed
    // segment leaves that part of the panel empty.
    const auto text = found->second.stringValue();
    return text ? std::optional{content::L(*text)} : std::nullopt;
}

// Feed headlines are shown and read as they came, never as text patterns; a quiet night has the
// show's own line.
std::vector<std::string> headlines(const brain::ShowPlan& plan) {
    const std::size_t count = plan.full ? 3 : 2;
    if (plan.facts.headlines.empty()) {
        const auto quiet = showText(plan, "quietNight");
        return quiet ? std::vector{*quiet} : std::vector<std::string>{};
    }
    const auto& all = plan.facts.headlines;
    // Takes at most 3 headlines, or 2 in a short show; the min keeps the end iterator inside a
    // shorter list.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size()))};
}

std::optional<std::string> dayLine(const brain::ShowFacts& facts) {
    std::vector<std::string> lines;
    // Tests whether the count is there, not its value, so a count of 0 still makes a line. With 2
    // meetings and 1 class the result is "2 meetings today · 1 class today".
    if (facts.meetings)
        lines.push_back(content::L("{count, plural, one {# meeting} other {# meetings}} today",
                                   {{"count", std::to_string(*facts.meetings)}}));
    if (facts.classes)
        lines.push_back(content::L("{count, plural, one {# class} other {# classes}} today",
                                   {{"count", std::to_string(*facts.classes)}}));
    return lines.empty() ? std::nullopt : std::optional{joined(lines)};
}

// A microphone in the pet's paw, in front of it.
std::shared_ptr<scene::Node> microphoneFor(ShowDirector& director, PetActor* holder) {
    auto microphone = ShowProps::microphone(0.6 * director.size());
    director.hold(holder, microphone, 0.4, false);
    // Returned so that the caller can decide how long it stays: interview times its removal,
    // andFinally leaves it in place.
    return microphone;
}

void opening(const Newsroom& room) {
    ShowDirector& d = room.director;
    const brain::ShowPlan& plan = d.run().plan;
    d.panel(showText(plan, "intro"), std::nullopt);
    const std::string title = showText(plan, "deskTitle").value_or(content::L("THE NEWS"));
    d.place(newsDesk(d.props(), title, d.size()), d.point(0.36, 0), 6);
    PetActor* anchor = room.anchor();
    d.enter(anchor, 0.36, 1);
    if (anchor != nullptr) {
        // Read after enter, so that the lift is added to the place where the pet has been put.
        const QPointF at = anchor->sprite->position();
        anchor->sprite->setPosition({at.x(), at.y() + kDeskRaise * d.size()});
    }
    d.sound(audio::SoundEffect::tune);
    d.sayAny(anchor, "anchorSays");
}

void headline(const Newsroom& room, std::size_t index, const std::string& text) {
    ShowDirector& d = room.director;
    d.panel(content::L(index == 0 ? "Top story" : "Also tonight"), text);
    // The panel has the whole headline, while the speech bubble gets a version cut to its limit.
    d.say(room.anchor(), bubbleCut(text, kBubbleCharacters));
    if (index == 0) d.gasp(d.audience());
}

void weatherWalk(const Newsroom& room) {
    ShowDirector& d = room.director;
    // An anchor who also presents the weather is put back on the ground before walking, or it
    // would cross the stage at desk height. With a weather pet cast, the anchor stays up behind
    // the desk.
    if (PetActor* anchor = room.anchor(); !room.weatherId && anchor != nullptr) {
        const QPointF at = anchor->sprite->position();
        anchor->sprite->setPosition({at.x(), d.point(0, 0).y()});
    }
    d.walk(room.presenter(), 0.74, 2.6);
    d.place(weatherMap(room.facts.weather, d.size()), d.point(0.86, 0), -10);
}

void weatherReport(const Newsroom& room) {
    ShowDirector& d = room.director;
    const auto& weather = room.facts.weather;
    // The same test picks the panel text and the spoken line, so the two agree on whether there is
    // a forecast.
    d.panel(content::L("Weather"), weather ? weather : showText(d.run().plan, "noWeather"));
    d.lean(room.presenter(), true);
    d.sayAny(room.presenter(), weather ? "weatherSays" : "noWeatherSays");
}

void segment(const Newsroom& room, std::size_t index, const content::JSONValue::Object& story) {
    ShowDirector& d = room.director;
    d.panel(textOf(story, "title"), textOf(story, "body"));
    // Odd segments go to the reporter and even ones to the anchor, who also speaks when the
    // reporter is missing. With index 0 the anchor starts.
    PetActor* reporter = index % 2 == 1 ? room.reporter() : nullptr;
    d.enter(reporter, 0.6, -1);
    d.sayAny(reporter != nullptr ? reporter : room.anchor(), "segmentSays");
    if (index == 0) d.sound(audio::SoundEffect::chime);
}

void interview(const Newsroom& room, std::optional<core::Uuid> guestId) {
    ShowDirector& d = room.director;
    d.panel(content::L("Out and about"), showText(d.run().plan, "interviewCaption"));
    PetActor* reporter = room.reporter();
    d.enter(reporter, 0.6, 1);
    if (reporter != nullptr)
        microphoneFor(d, reporter)
            ->run(scene::Action::sequence(
                {scene::Action::wait(4.4 / d.timeline().speed()), scene::Action::removeFromParent()}));
    d.walk(d.actor(guestId), 0.7, 2.6);
    d.sayAny(reporter, "askSays");
    // The guest is found again by id after 1.8, as it may have left while the question was being
    // asked.
    d.timeline().at(1.8, [&d, guestId] {
        PetActor* guest = d.actor(guestId);
        d.sayAny(guest, "replySays");
        d.wiggle(guest, 3, 0.14);
    });
}

void sports(const Newsroom& room) {
    ShowDirector& d = room.director;
    std::vector<std::string> body;
    // Either fact may be absent and is then skipped. With both, the score comes first, followed by
    // the scorer.
    for (const auto& part : {room.facts.scoreline, room.facts.scorer})
        if (part) body.push_back(*part);
    d.panel(content::L("Sports"), joined(body));
    d.sayAny(room.closer(), "sportsSays");
    d.cheer(d.audience(), false);
}

void andFinally(const Newsroom& room, const std::optional<std::string>& story) {
    ShowDirector& d = room.director;
    d.panel(content::L("And finally"), story ? std::optional{content::L(*story)} : std::nullopt);
    // The reporter comes in if present, and the closing words are spoken only when there is a
    // story to tell.
    if (PetActor* reporter = room.reporter()) {
        d.enter(reporter, 0.6, -1);
        microphoneFor(d, reporter);
    }
    if (story) d.say(room.closer(), bubbleCut(content::LP(*story), kBubbleCharacters));
}

void signOff(const Newsroom& room) {
    ShowDirector& d = room.director;
    d.walk(room.weather(), 0.55, 2.6);
    d.sayAny(room.anchor(), "signOffSays");
    d.cheer(d.audience(), false);
}

} // namespace

void playNews(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const Newsroom room{director, holderOf(director, "anchor"), holderOf(director, "weather"),
                        holderOf(director, "reporter"), plan.facts};
    ShowTimeline& timeline = director.timeline();
    // Comes before the guest for the interview is taken from the audience below.
    director.seatAudience();
    timeline.beat(2.6, [room] { opening(room); });
    const std::vector<std::string> stories = headlines(plan);
    // Each beat keeps its own copy of the text, because stories is gone by the time the beats run.
    for (std::size_t i = 0; i < stories.size(); ++i)
        timeline.beat(4, [room, i, text = stories[i]] { headline(room, i, text); });
    // Either count is enough to queue the item, which also means that dayLine has at least one
    // line to return.
    if (plan.facts.meetings || plan.facts.classes)
        timeline.beat(3.6, [room, line = dayLine(plan.facts)] {
            room.director.panel(content::L("Your day"), line);
            room.director.sayAny(room.anchor(), "dayAhSays");
        });
    timeline.beat(1.4, [room] { weatherWalk(room); });
    timeline.beat(4, [room] { weatherReport(room); });
    auto segments = director.random().shuffled(plan.show.objects("segments"));
    // Shuffling before the cut gives a different choice from show to show. The min means resize
    // can shorten the list but never pad it with empty segments.
    segments.resize(std::min(segments.size(), std::size_t{plan.full ? 5u : 2u}));
    for (std::size_t i = 0; i < segments.size(); ++i)
        timeline.beat(4.4, [room, i, story = segments[i]] { segment(room, i, story); });
    // Needs a reporter to have been cast. The guest is the first pet in the audience, and with an
    // empty audience the interview goes ahead without one.
    if (plan.full && room.reporterId) {
        const auto watching = director.audience();
        const auto guest = watching.empty() ? std::nullopt : std::optional{watching.front()->pet.id};
        timeline.beat(5, [room, guest] { interview(room, guest); });
    }
    if (plan.facts.scoreline) timeline.beat(3.6, [room] { sports(room); });
    // The story is picked when the beat runs, unlike the headlines and segments, which are settled
    // during the layout.
    timeline.beat(4.4, [room] { andFinally(room, room.director.picked("finally", 0)); });
    timeline.beat(2.6, [room] { signOff(room); });
}

} // namespace kobble::stage::calm
