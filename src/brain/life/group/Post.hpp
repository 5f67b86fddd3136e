#pragma once

#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

enum class PostKind { vent, brag, selfie, thirst, shoutout, hotTake, trip };
enum class ReplyKind { cheer, laugh, heart, shade };

// One reply under a post, known by its place in the post's replies.
struct PostReply {
    core::Uuid pet;
    ReplyKind kind = ReplyKind::cheer;
    int likes = 0;

    bool operator==(const PostReply&) const = default;
    template <class Self = PostReply>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet), core::field("kind", &Self::kind),
                            core::field("likes", &Self::likes));
    }
};

// One post of the household feed.
struct Post {
    core::Uuid id;
    core::Uuid author;
    PostKind kind = PostKind::vent;
    // The pet the post is about; fills "{about}".
    std::optional<core::Uuid> about;
    // About `about` without naming it.
    bool subtweet = false;
    // English template with "{about}", "{item}" and "{topic}"; filled only when shown.
    std::string templateText;
    std::optional<std::string> item;
    std::optional<std::string> topic;
    int day = 0;
    core::Date at;
    // In the order they liked it.
    std::vector<core::Uuid> likes;
    std::vector<PostReply> replies;
    // The author is hidden from everyone but itself, until exposed.
    bool burner = false;
    bool exposed = false;
    // Taken down: stays in the feed as a notice.
    bool removed = false;
    bool ratioed = false;
    // The household memory the post was made from.
    std::optional<core::Uuid> memory;
    // Worn item ids, for selfies.
    std::optional<std::vector<std::string>> outfit;

    bool operator==(const Post&) const = default;
    template <class Self = Post>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("author", &Self::author),
                            core::field("kind", &Self::kind), core::field("about", &Self::about),
                            core::field("subtweet", &Self::subtweet),
                            core::field("template", &Self::templateText), core::field("item", &Self::item),
                            core::field("topic", &Self::topic), core::field("day", &Self::day),
                            core::field("at", &Self::at), core::field("likes", &Self::likes),
                            core::field("replies", &Self::replies), core::field("burner", &Self::burner),
                            core::field("exposed", &Self::exposed), core::field("removed", &Self::removed),
                            core::field("ratioed", &Self::ratioed), core::field("memory", &Self::memory),
                            core::field("outfit", &Self::outfit));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::PostKind> {
    static constexpr std::array<std::string_view, 7> ids{"vent",     "brag",    "selfie", "thirst",
                                                         "shoutout", "hotTake", "trip"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::ReplyKind> {
    static constexpr std::array<std::string_view, 4> ids{"cheer", "laugh", "heart", "shade"};
};

KOBBLE_CODEC(kobble::brain::PostReply);
KOBBLE_CODEC(kobble::brain::Post);
