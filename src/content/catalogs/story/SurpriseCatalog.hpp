#pragma once

#include "content/catalogs/story/StoryEffect.hpp"
#include "core/DecodeError.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"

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

    static constexpr auto fields() {
        using T = SurpriseStep;
        return core::fields(core::field("actor", &T::actor), core::field("action", &T::action),
                            core::field("target", &T::target), core::field("mood", &T::mood),
                            core::field("line", &T::line), core::field("effect", &T::effect),
                            core::field("pose", &T::pose), core::field("seconds", &T::seconds),
                            core::field("group", &T::group), core::field("when", &T::when));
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

    static constexpr auto fields() {
        using T = SurpriseChoice;
        return core::fields(core::field("id", &T::id), core::field("label", &T::label),
                            core::field("effects", &T::effects), core::field("line", &T::line),
                            core::field("when", &T::when));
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

    static constexpr auto fields() {
        using T = SurpriseDefinition;
        return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                            core::field("tag", &T::tag), core::field("weight", &T::weight),
                            core::field("nightOnly", &T::nightOnly), core::field("duration", &T::duration),
                            core::field("steps", &T::steps), core::field("choices", &T::choices),
                            core::field("effects", &T::effects));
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

    static constexpr auto fields() {
        using T = InterviewTopic;
        return core::fields(core::field("id", &T::id), core::field("kind", &T::kind),
                            core::field("ask", &T::ask), core::field("answer", &T::answer),
                            core::field("wrap", &T::wrap));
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

    bool operator==(const SurpriseCatalog&) const = default;

    static constexpr auto fields() {
        using T = SurpriseCatalog;
        return core::fields(core::field("version", &T::version), core::field("surprises", &T::surprises),
                            core::field("crewNames", &T::crewNames), core::field("gifts", &T::gifts),
                            core::field("chatTopics", &T::chatTopics),
                            core::field("interviewTopics", &T::interviewTopics));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key, or an action or
    // topic kind outside its list, fails it all.
    static std::expected<SurpriseCatalog, core::DecodeError> decode(std::string_view json);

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
