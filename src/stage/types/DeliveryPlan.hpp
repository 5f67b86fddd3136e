#pragma once

#include "content/catalogs/pets/Motion.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

namespace deliverystep {

// The guest comes on: "dropIn", "runIn", "stompIn", "sneakIn" or another way of walking in.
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

// The guest goes: "tiptoeOff", "huffOff" or another way of walking off.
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

// A friend's special delivery compiled into a skit the stage plays: its steps in order, how long
// the whole lasts, the mood it is played in and the words its card shows where it cannot play.
struct DeliveryPlan {
    // Something the guest holds up or throws: prop art, where on the pet ("hand", "aboveHead", ...)
    // and the word a text-carrying prop shows.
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
        double duration = 1; // seconds until the next step; also how long its line and prop show
        std::optional<std::string> move;
        std::optional<content::Motion> motion;
        std::optional<std::string> say;
        std::optional<Prop> prop;
        double loudness = 0;
        bool operator==(const Step&) const = default;
        template <class Self = Step>
        static constexpr auto fields() {
            return core::fields(core::field("kind", &Self::kind), core::field("duration", &Self::duration),
                                core::field("move", &Self::move), core::field("motion", &Self::motion),
                                core::field("say", &Self::say), core::field("prop", &Self::prop),
                                core::field("loudness", &Self::loudness));
        }
    };

    std::vector<Step> steps;
    double total = 0;   // seconds of the whole skit
    std::string face;   // the brain mood it is played in, by name
    std::string moodID; // the delivery mood, which picks the flourish
    std::vector<std::string> lines;

    bool operator==(const DeliveryPlan&) const = default;
    template <class Self = DeliveryPlan>
    static constexpr auto fields() {
        return core::fields(core::field("steps", &Self::steps), core::field("total", &Self::total),
                            core::field("face", &Self::face), core::field("moodID", &Self::moodID),
                            core::field("lines", &Self::lines));
    }

    static constexpr double shortestStep = 0.1;
    static constexpr double longestStep = 10;
    static constexpr double longestSkit = 60;
    static constexpr std::int64_t longestLine = 600; // Unicode scalars
};

// Why a plan cannot be played.
enum class [[nodiscard]] DeliveryPlanError {
    stepTime, // a step's time is not a number of seconds from 0.1 to 10
    tooLong,  // the skit, as given or as its steps add up, runs past a minute
    loudness, // a loudness that is not a number
};
std::string_view describe(DeliveryPlanError error);

// The plan as the stage plays it, or why it cannot be: every step's time a finite 0.1 to 10 s,
// the whole at most a minute. Its texts come back as plain text of at most 600 scalars, cut
// between characters.
[[nodiscard]] std::expected<DeliveryPlan, DeliveryPlanError> checkedPlan(DeliveryPlan plan);
// A text from a friend as a line of a card or a bubble: control characters dropped, cut to the
// longest run of whole characters within the limit.
std::string plainLine(std::string_view text, std::int64_t scalars = DeliveryPlan::longestLine);
// The Unicode scalars of UTF-8 text: its bytes that begin one.
std::int64_t scalarCount(std::string_view utf8);

} // namespace kobble::stage

KOBBLE_CODEC(kobble::stage::DeliveryPlan::Prop);
KOBBLE_CODEC(kobble::stage::DeliveryPlan::Kind);
KOBBLE_CODEC(kobble::stage::DeliveryPlan::Step);
KOBBLE_CODEC(kobble::stage::DeliveryPlan);
