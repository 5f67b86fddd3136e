#include "deliveries/plan/DeliveryPlan.hpp"

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <cmath>

KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryPlan::Prop);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryPlan::Kind);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryPlan::Step);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryPlan);

namespace kobble::deliveries {

DeliveryPlan::Kind::Kind(const Kind&) = default;
DeliveryPlan::Kind::Kind(Kind&&) noexcept = default;
DeliveryPlan::Kind& DeliveryPlan::Kind::operator=(const Kind&) = default;
DeliveryPlan::Kind& DeliveryPlan::Kind::operator=(Kind&&) noexcept = default;
DeliveryPlan::Kind::~Kind() = default;
bool DeliveryPlan::Kind::operator==(const Kind& other) const {
    return asVariant() == other.asVariant();
}

namespace {

using Catalog = content::DeliveryCatalog;

constexpr double loudest = 0.9;
constexpr double farthest = 4;      // pet sizes
constexpr double sharpestTurn = 90; // degrees a turn may grow or shrink with the level
constexpr double mostTurn = 400;    // degrees
constexpr std::int64_t middleLevel = 2;
constexpr std::string_view fallbackMood = "sweet";
constexpr std::string_view fallbackMove = "stand";

template <class Entries>
const typename Entries::value_type* firstOf(const Entries& entries) {
    return entries.empty() ? nullptr : &entries.front();
}

std::optional<content::Motion> motionOf(const Catalog::Move* move, const content::MotionCatalog& motions,
                                        double scale) {
    if (move == nullptr) return std::nullopt;
    const content::Motion* found = motions.motion(move->motion);
    if (found == nullptr) return std::nullopt;
    return DeliveryPlan::scaled(*found, scale);
}

std::optional<DeliveryPlan::Prop> propOf(const DeliveryScript::Beat& beat, const Catalog& catalog) {
    if (!beat.prop) return std::nullopt;
    const Catalog::Prop* prop = catalog.prop(*beat.prop);
    if (prop == nullptr) return std::nullopt;
    DeliveryPlan::Prop shown{.art = prop->art, .at = prop->at, .word = std::nullopt};
    if (prop->art == "sign") {
        const std::string wanted = beat.sign.value_or("");
        const bool known = std::ranges::find(catalog.signs, wanted) != catalog.signs.end();
        shown.word = known ? wanted : "!";
    }
    return shown;
}

} // namespace

DeliveryPlan DeliveryPlan::compile(const DeliveryScript& script, const Catalog& catalog,
                                   const content::MotionCatalog& motions) {
    const Catalog::Mood* mood = catalog.mood(script.mood);
    if (mood == nullptr) mood = catalog.mood(fallbackMood);
    if (mood == nullptr) mood = firstOf(catalog.moods);
    const auto fromMood = [mood](const std::string Catalog::Mood::*field) {
        return mood != nullptr ? std::string_view(mood->*field) : std::string_view();
    };

    const Catalog::Level* level = catalog.level(script.level);
    if (level == nullptr) level = catalog.level(middleLevel);
    const double scale = level != nullptr ? level->scale : 1.0;
    const double extra = level != nullptr ? level->extraLoudness : 0;
    const double loudness = std::max(0.0, std::min(loudest, (mood != nullptr ? mood->loudness : 0) + extra));

    DeliveryPlan plan;
    double clock = 0;
    const auto add = [&](Step step) {
        step.start = clock;
        step.loudness = loudness;
        clock += step.duration;
        plan.steps.push_back(std::move(step));
    };

    const Catalog::Timed* entrance = catalog.entrance(script.enter);
    if (entrance == nullptr) entrance = catalog.entrance(fromMood(&Catalog::Mood::enter));
    if (entrance == nullptr) entrance = firstOf(catalog.entrances);
    if (entrance != nullptr)
        add(Step{.kind = deliverystep::Enter{entrance->id}, .duration = entrance->duration});

    for (std::size_t i = 0; i < script.beats.size(); ++i) {
        const DeliveryScript::Beat& beat = script.beats[i];
        const Catalog::Move* move = catalog.move(beat.move);
        if (move == nullptr) move = catalog.move(fromMood(&Catalog::Mood::move));
        if (move == nullptr) move = catalog.move(fallbackMove);
        const double speech = catalog.speechSeconds(beat.say);
        const double held = static_cast<double>(std::clamp<std::int64_t>(beat.hold, 0, 2));
        add(Step{.kind = deliverystep::Beat{static_cast<std::int64_t>(i)},
                 .duration = held + std::max(move != nullptr ? move->duration : 0, speech),
                 .move = move != nullptr ? std::optional(move->id) : std::nullopt,
                 .motion = motionOf(move, motions, scale),
                 .say = beat.say,
                 .speechSeconds = speech,
                 .prop = propOf(beat, catalog)});
    }

    const Catalog::Timed* exit = catalog.exit(script.exit);
    if (exit == nullptr) exit = catalog.exit(fromMood(&Catalog::Mood::exit));
    if (exit == nullptr) exit = firstOf(catalog.exits);
    if (exit != nullptr) {
        const Catalog::Move* move = exit->move ? catalog.move(*exit->move) : nullptr;
        add(Step{.kind = deliverystep::Exit{exit->id},
                 .duration = exit->duration,
                 .move = move != nullptr ? std::optional(move->id) : std::nullopt,
                 .motion = motionOf(move, motions, scale)});
    }

    plan.total = clock;
    plan.face = mood != nullptr ? mood->face : "neutral";
    plan.moodID = mood != nullptr ? mood->id : script.mood;
    plan.level = level != nullptr ? level->id : middleLevel;
    plan.pet = script.pet;
    plan.lines = script.lines();
    return plan;
}

content::Motion DeliveryPlan::scaled(content::Motion motion, double factor) {
    if (!motion.tracks.move) return motion;
    for (content::Motion::MoveKey& key : *motion.tracks.move) {
        if (key.x) key.x = std::clamp(*key.x * factor, -farthest, farthest);
        if (key.y) key.y = std::clamp(*key.y * factor, -farthest, farthest);
        if (key.rotation) {
            const double turn =
                std::fabs(*key.rotation) > sharpestTurn ? *key.rotation : *key.rotation * factor;
            key.rotation = std::clamp(turn, -mostTurn, mostTurn);
        }
    }
    return motion;
}

} // namespace kobble::deliveries
