#pragma once

#include "content/catalogs/story/StoryEffect.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The parameters a surprise is played with, by name.
using SurpriseParams = std::map<std::string, std::string>;

// One scripted step of a surprise. Names refer to the surprise's cast; mood, pose, effect and
// line are ids kept as text for the stage to resolve.
struct SurpriseStep {
    enum class Action {
        approach,
        emote,
        speak,
        effect,
        wait,
        pose,
        gather,
        hop,
        sitOnWindow,
        spawnRare,
        zoom,
        standoff,
        retreat,
        play,
        gift,
        overhear,
        huddle,
        sulk,
        lend,
        ride,
        crash,
        giveBack,
        keep,
        officerArrive,
        sergeantArrive,
        courtOpen,
        gavel,
        wagPaw,
        shakePaws,
        phone,
        stash,
        auditorArrive,
        stamp,
        crumbs,
        whisper,
        laughFit,
        mic
    };

    std::optional<std::string> actor{};
    Action action = Action::wait;
    std::optional<std::string> target{};
    std::optional<std::string> mood{};
    std::optional<std::string> line{};
    std::optional<std::string> effect{};
    std::optional<std::string> pose{};
    std::optional<double> seconds{};
    std::optional<std::vector<std::string>> group{};
    std::optional<std::vector<std::string>> when{};

    bool operator==(const SurpriseStep&) const = default;

    template <class Self = SurpriseStep>
    static constexpr auto fields() {
        return core::fields(core::field("actor", &Self::actor), core::field("action", &Self::action),
                            core::field("target", &Self::target), core::field("mood", &Self::mood),
                            core::field("line", &Self::line), core::field("effect", &Self::effect),
                            core::field("pose", &Self::pose), core::field("seconds", &Self::seconds),
                            core::field("group", &Self::group), core::field("when", &Self::when));
    }

    // Whether the step plays with these parameters (see surpriseConditionsHold).
    bool isPlayed(const SurpriseParams& params) const;
};

// An answer offered to the user while a surprise plays.
struct SurpriseChoice {
    std::string id;
    std::string label;
    std::vector<StoryEffect> effects; // required: a choice that changes nothing says []
    std::optional<std::string> line{};
    std::optional<std::vector<std::string>> when{};

    bool operator==(const SurpriseChoice&) const = default;

    template <class Self = SurpriseChoice>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                            core::field("effects", &Self::effects), core::field("line", &Self::line),
                            core::field("when", &Self::when));
    }

    bool isOffered(const SurpriseParams& params) const;
};

// The `when` rule of steps and choices: an absent or empty list holds; otherwise every condition
// must hold in list order. A name holds when its parameter is exactly "yes"; "!" and a name holds
// unless that parameter is exactly "yes". Only the first "!" is taken off.
bool surpriseConditionsHold(const std::optional<std::vector<std::string>>& when,
                            const SurpriseParams& params);

struct SurpriseDefinition {
    std::string id;
    std::string name;
    std::string tag;
    double weight = 0;
    std::optional<bool> nightOnly{};
    double duration = 0; // seconds
    std::vector<SurpriseStep> steps;
    std::optional<std::vector<SurpriseChoice>> choices{};
    std::optional<std::vector<StoryEffect>> effects{};

    bool operator==(const SurpriseDefinition&) const = default;

    template <class Self = SurpriseDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("tag", &Self::tag), core::field("weight", &Self::weight),
                            core::field("nightOnly", &Self::nightOnly), core::field("duration", &Self::duration),
                            core::field("steps", &Self::steps), core::field("choices", &Self::choices),
                            core::field("effects", &Self::effects));
    }
};

// A topic of the pets' news interviews; the three texts are templates.
struct InterviewTopic {
    enum class Kind { rival, crush, snack, sleepy, fame, poll };

    std::string id;
    Kind kind = Kind::rival;
    std::string ask;
    std::string answer;
    std::string wrap;

    bool operator==(const InterviewTopic&) const = default;

    template <class Self = InterviewTopic>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("kind", &Self::kind),
                            core::field("ask", &Self::ask), core::field("answer", &Self::answer),
                            core::field("wrap", &Self::wrap));
    }
};

// "surprises.json": the surprises and the word lists used around them.
struct SurpriseCatalog {
    std::int64_t version = 0;
    std::vector<SurpriseDefinition> surprises;
    std::optional<std::vector<std::string>> crewNames{};
    std::optional<std::vector<std::string>> gifts{};
    std::optional<std::vector<std::string>> chatTopics{};
    std::optional<std::vector<InterviewTopic>> interviewTopics{};

    KOBBLE_OUTLINED(SurpriseCatalog);
    bool operator==(const SurpriseCatalog&) const;

    template <class Self = SurpriseCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("surprises", &Self::surprises),
                            core::field("crewNames", &Self::crewNames), core::field("gifts", &Self::gifts),
                            core::field("chatTopics", &Self::chatTopics),
                            core::field("interviewTopics", &Self::interviewTopics));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key, or an action or
    // topic kind outside its list, fails it all.
    [[nodiscard]] static std::expected<SurpriseCatalog, core::DecodeError> decode(std::string_view json);

    // The first surprise in file order with exactly this id; null when there is none.
    const SurpriseDefinition* surprise(std::string_view id) const;
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::SurpriseStep::Action> {
    static constexpr std::array<std::string_view, 37> ids{
        "approach",  "emote",       "speak",         "effect",         "wait",      "pose",    "gather",
        "hop",       "sitOnWindow", "spawnRare",     "zoom",           "standoff",  "retreat", "play",
        "gift",      "overhear",    "huddle",        "sulk",           "lend",      "ride",    "crash",
        "giveBack",  "keep",        "officerArrive", "sergeantArrive", "courtOpen", "gavel",   "wagPaw",
        "shakePaws", "phone",       "stash",         "auditorArrive",  "stamp",     "crumbs",  "whisper",
        "laughFit",  "mic",
    };
};

template <>
struct kobble::core::EnumIds<kobble::content::InterviewTopic::Kind> {
    static constexpr std::array<std::string_view, 6> ids{"rival", "crush", "snack", "sleepy", "fame", "poll"};
};

KOBBLE_CODEC(kobble::content::SurpriseStep);
KOBBLE_CODEC(kobble::content::SurpriseChoice);
KOBBLE_CODEC(kobble::content::SurpriseDefinition);
KOBBLE_CODEC(kobble::content::InterviewTopic);
KOBBLE_CODEC(kobble::content::SurpriseCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::SurpriseCatalog);
