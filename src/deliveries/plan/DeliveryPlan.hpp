#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/Outlined.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "deliveries/script/DeliveryScript.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct DeliveryCatalog;
struct MotionCatalog;
} // namespace kobble::content

namespace kobble::deliveries {

namespace deliverystep {

// The guest comes on: "walkIn", "runIn", "hopIn" or another way of walking in.
struct Enter {
    static constexpr std::string_view tag = "enter";
    std::string id;
    bool operator==(const Enter&) const = default;
    template <class Self = Enter>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

// One beat of the skit, counted from 0.
struct Beat {
    static constexpr std::string_view tag = "beat";
    std::int64_t number = 0;
    bool operator==(const Beat&) const = default;
    template <class Self = Beat>
    static constexpr auto fields() {
        return core::fields(core::field("number", &Self::number));
    }
};

// The guest goes: "walkOff", "huffOff" or another way of walking off.
struct Exit {
    static constexpr std::string_view tag = "exit";
    std::string id;
    bool operator==(const Exit&) const = default;
    template <class Self = Exit>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

} // namespace deliverystep

// A special delivery compiled into a skit the stage plays: every id resolved against the local
// catalogs, every step timed, every motion scaled to the level. Steps play one after another in
// list order; a step's start is the sum of the durations before it, the total their sum.
struct DeliveryPlan {
    // Something the guest holds up or throws: prop art, where on the pet ("hand", "aboveHead", ...)
    // and the word a sign shows.
    struct Prop {
        std::string art;
        std::string at;
        std::optional<std::string> word;
        bool operator==(const Prop&) const = default;
        template <class Self = Prop>
        static constexpr auto fields() {
            return core::fields(core::field("art", &Self::art), core::field("at", &Self::at),
                                core::field("word", &Self::word));
        }
    };

    struct Kind : core::Tagged<deliverystep::Enter, deliverystep::Beat, deliverystep::Exit> {
        using Tagged::Tagged;
        KOBBLE_OUTLINED_VARIANT(Kind);
    };

    struct Step {
        Kind kind;
        double start = 0;    // seconds from the start of the plan
        double duration = 1; // seconds until the next step; also how long its prop shows
        std::optional<std::string> move;
        std::optional<content::Motion> motion; // already scaled to the level
        std::optional<std::string> say;
        double speechSeconds = 0; // how long the line shows; 0 without one
        std::optional<Prop> prop;
        double loudness = 0; // 0 to 0.9, the same on every step
        bool operator==(const Step&) const = default;
        template <class Self = Step>
        static constexpr auto fields() {
            return core::fields(core::field("kind", &Self::kind), core::field("start", &Self::start, zero),
                                core::field("duration", &Self::duration), core::field("move", &Self::move),
                                core::field("motion", &Self::motion), core::field("say", &Self::say),
                                core::field("speechSeconds", &Self::speechSeconds, zero),
                                core::field("prop", &Self::prop), core::field("loudness", &Self::loudness));
        }
        static double zero() { return 0; }
    };

    std::vector<Step> steps;
    double total = 0;   // seconds of the whole skit
    std::string face;   // the brain mood it is played in, by name; "neutral" without a mood
    std::string moodID; // the delivery mood, which picks the flourish
    std::int64_t level = 2;
    DeliveryScript::Look pet;
    std::vector<std::string> lines;

    bool operator==(const DeliveryPlan&) const = default;
    template <class Self = DeliveryPlan>
    static constexpr auto fields() {
        return core::fields(core::field("steps", &Self::steps), core::field("total", &Self::total),
                            core::field("face", &Self::face), core::field("moodID", &Self::moodID),
                            core::field("level", &Self::level, defaultLevel),
                            core::field("pet", &Self::pet, noPet), core::field("lines", &Self::lines));
    }
    static std::int64_t defaultLevel() { return 2; }
    static DeliveryScript::Look noPet() { return {}; }

    // Unknown ids fall back in a fixed order (mood to "sweet" and the first, level to 2, entrance
    // and exit to the mood's and the first, moves to the mood's and "stand"); never fails.
    static DeliveryPlan compile(const DeliveryScript& script, const content::DeliveryCatalog& catalog,
                                const content::MotionCatalog& motions);
    // The motion with its move track scaled: x and y times the factor within 4 pet sizes, a turn
    // of at most 90 degrees times the factor, every turn within 400.
    static content::Motion scaled(content::Motion motion, double factor);
};

} // namespace kobble::deliveries

KOBBLE_CODEC(kobble::deliveries::DeliveryPlan::Prop);
KOBBLE_CODEC(kobble::deliveries::DeliveryPlan::Kind);
KOBBLE_CODEC(kobble::deliveries::DeliveryPlan::Step);
KOBBLE_CODEC(kobble::deliveries::DeliveryPlan);
