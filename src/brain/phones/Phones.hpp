#pragma once

#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pets' phones, feed, gossip and fame: operations on the brain's state.
namespace kobble::brain {
struct Memory;
struct SurpriseInstance;
}

namespace kobble::brain::phones {

// --- the phone state and who may use a phone now (Phones.cpp) ---
// The stored state, or an empty one; reading stores nothing.
PhoneState phones(const Brain& brain);
// The feed, newest first.
std::vector<Post> feed(const Brain& brain);
std::optional<Post> post(const Brain& brain, const core::Uuid& id);
// The user's switch: an unset household counts as having phones.
bool zidaHavePhones(const Brain& brain);
// The free pets out on the desktop, strays left out.
std::vector<Pet> phoneZida(const Brain& brain);
bool canPost(const Brain& brain, const core::Uuid& pet);

// --- posting (Feed.cpp) ---
// A post before it is published.
struct PostLead {
    PostKind kind = PostKind::vent;
    std::optional<core::Uuid> about;
    std::string voice;
    // The wording without the name; none when the post can't be a subtweet.
    std::optional<std::string> subtweetVoice;
    std::optional<std::string> item;
    std::optional<std::string> topic;
    std::optional<core::Uuid> memory;
    std::optional<std::vector<std::string>> outfit;
    bool burner = false;
    double weight = 0;
};

// What a vent is about, with its named and its unnamed wording.
enum class VentTopic { heist, prank, fight, borrow, sellout, project, bystander, caseFile, video, photo, live, phone, blocked };
std::string ventVoice(VentTopic topic, bool subtweet);

double chattiness(const Pet& pet);
double subtweetChance(const Pet& pet);
std::vector<PostLead> postLeads(const Brain& brain, const core::Uuid& author);
std::optional<PostLead> leadFromMemory(const Brain& brain, const Memory& memory, const core::Uuid& author);
BrainEvents publish(Brain& brain, const PostLead& lead, const core::Uuid& author, core::Date at);

// A post by the author (or one picked) at the moment (or now).
BrainEvents postSomething(Brain& brain, const std::optional<core::Uuid>& author,
                          const std::optional<core::Date>& at);
// The posts the pets would have made from `from` to `to`, made now (after a focus run).
BrainEvents catchUpFeed(Brain& brain, core::Date from, core::Date to);

// --- reactions to a new post (Reactions.cpp) ---
BrainEvents react(Brain& brain, const core::Uuid& post);
BrainEvents targetSees(Brain& brain, const Post& post, const core::Uuid& target);

// --- blocks (Blocks.cpp) ---
// The blocks in force, in stored order.
std::vector<PhoneBlock> blocks(const Brain& brain);
// The first block in force between the two, whichever made it.
std::optional<PhoneBlock> block(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
bool isBlocked(const Brain& brain, const core::Uuid& a, const core::Uuid& b);
double blockChance(const Brain& brain, const Pet& blocker, const core::Uuid& blocked);
BrainEvents maybeBlock(Brain& brain, const core::Uuid& blocker, const core::Uuid& blocked, double bonus);
BrainEvents liftBlocks(Brain& brain);
BrainEvents unblock(Brain& brain, const core::Uuid& a, const core::Uuid& b);
bool canUnblock(const Brain& brain, const core::Uuid& blocker, const core::Uuid& blocked);

// --- chats and calls (Chats.cpp) ---
bool canSendWrongChat(const Brain& brain, const core::Uuid& sender, const core::Uuid& intended,
                      const core::Uuid& subject);
// A message about `subject` meant for `intended` that went to `subject` itself.
BrainEvents wrongChat(Brain& brain, const core::Uuid& sender, const core::Uuid& intended, const core::Uuid& subject);
bool canLeaveOnRead(const Brain& brain, const core::Uuid& sender, const core::Uuid& reader);
BrainEvents leftOnRead(Brain& brain, const core::Uuid& sender, const core::Uuid& reader);
bool canDirectMessage(const Brain& brain, const core::Uuid& from, const core::Uuid& to);
BrainEvents directMessage(Brain& brain, const core::Uuid& from, const core::Uuid& to, bool warm);
bool canCall(const Brain& brain, const core::Uuid& from, const core::Uuid& to);
BrainEvents phoneCall(Brain& brain, const core::Uuid& from, const core::Uuid& to, bool answered);

// --- fame (Fame.cpp) ---
std::vector<FameArc> fame(const Brain& brain);
// The pet's newest arc that is still viral or cancelled.
std::optional<FameArc> arc(const Brain& brain, const core::Uuid& pet);
bool hasOpenGrudgeAgainst(const Brain& brain, const core::Uuid& pet);
double viralChance(const Pet& author, std::size_t likes);
BrainEvents considerViral(Brain& brain, const core::Uuid& post);
BrainEvents apologise(Brain& brain, const core::Uuid& pet);
// The night's turn of the arcs: a day of fame ends faded or cancelled, a cancellation in an apology.
BrainEvents tidyFame(Brain& brain);
// The scene of the pet's arc has been played.
void markFameScene(Brain& brain, const core::Uuid& pet);
// The pets whose viral or apology scene is due.
std::optional<core::Uuid> viralScenePet(const Brain& brain);
std::optional<core::Uuid> apologyScenePet(const Brain& brain);

// --- gossip and rumours (Gossip.cpp) ---
std::vector<Rumor> rumors(const Brain& brain);
// A story the teller could tell; a new one is stored only when it is told.
struct GossipOption {
    Rumor rumor;
    bool isNew = false;
};
std::vector<GossipOption> gossipOptions(const Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
                                        const std::optional<core::Uuid>& about);
BrainEvents gossip(Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
                   const std::optional<core::Uuid>& about);
bool canGossip(const Brain& brain, const core::Uuid& teller, const core::Uuid& listener,
               const std::optional<core::Uuid>& about);

// Story effects that reach the phones (PhoneEffects.cpp).
BrainEvents applyPhone(Brain& brain, const std::vector<std::string>& phone,
                       const std::map<std::string, core::Uuid>& roles);
BrainEvents applyTax(Brain& brain, const std::vector<std::string>& tax, const std::map<std::string, core::Uuid>& roles,
                     const std::map<std::string, std::string>& params);

// --- news interviews (Interviews.cpp) ---
inline constexpr std::string_view newsStreetType = "news.street";
inline constexpr std::string_view newsAmbushType = "news.ambush";
// Seconds of rest between two interviews.
inline constexpr double interviewGap = 18000;

// What the guest could be asked about, and the pet the question names.
struct InterviewKind {
    content::InterviewTopic::Kind kind;
    std::optional<core::Uuid> other;
    bool operator==(const InterviewKind&) const = default;
};
struct InterviewPick {
    content::InterviewTopic topic;
    std::optional<core::Uuid> other;
};

bool interviewReady(const Brain& brain, bool forced);
std::vector<InterviewKind> interviewKinds(const Brain& brain, const core::Uuid& reporter, const core::Uuid& guest);
std::optional<InterviewPick> rollInterview(Brain& brain, const core::Uuid& reporter, const core::Uuid& guest,
                                           bool ambush);
// A news surprise began: the rest starts and its topic counts as recent.
void noteInterview(Brain& brain, const SurpriseInstance& surprise);

// Steps of the brain's social step (`socialTick`) and night (`dayTick`).
BrainEvents phoneTick(Brain& brain);
// The night's tidy of the feed, notes and tax history, then blocks and burner accounts
// (PhoneTidy.cpp).
BrainEvents tidyPhones(Brain& brain);
BrainEvents exposeBurners(Brain& brain);
void tidyRumors(Brain& brain);

} // namespace kobble::brain::phones
