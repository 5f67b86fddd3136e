// When a pet posts, what it posts and in which words. Posts grow from the pets' recent memories, a
// new outfit, a block answered from a second account, and a few hot takes for quiet days.
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kobble::brain::phones {

namespace {

// The first limit is for the whole household and the second for each pet. The third counts hot
// takes from all pets together, so quiet days don't fill up with them.
constexpr std::size_t postsPerDay = 8;
constexpr std::size_t postsPerPetPerDay = 2;
constexpr std::size_t fillerPerDay = 2;

// Factors multiply with each other and then with the weight of each lead. A loud but shy pet comes
// to 1.4 * 0.7 = 0.98, almost neutral.
constexpr std::array<std::pair<std::string_view, double>, 8> chattyTraits{{
    {"loud", 1.4}, {"dramatic", 1.4}, {"sneaky", 1.2}, {"jealous", 1.2},
    {"friendly", 1.1}, {"shy", 0.7}, {"sleepy", 0.6}, {"chill", 0.8},
}};

// One complaint in two wordings. The unnamed one must not contain {about}, or a subtweet would
// give away its target.
struct VentVoices {
    std::string_view named;
    std::string_view unnamed;
};

// Indexed by the numeric value of VentTopic, so the rows must keep the order of that enum, and a
// new topic needs its row in the same place. The last two rows name nobody in either wording.
constexpr std::array<VentVoices, 13> ventVoices{{
    {content::LPK("{about} took my snacks. I'm just saying."),
     content::LPK("Funny how snacks walk off. Some pets know why.")},
    {content::LPK("{about} thinks that was funny. It was not."),
     content::LPK("Love it when someone jumps out at you. Said no one.")},
    {content::LPK("Can't believe {about}. Truly."), content::LPK("Not naming names, but wow.")},
    {content::LPK("{about} broke my {item}. Rest in pieces."),
     content::LPK("Some pets break things, then act surprised.")},
    {content::LPK("{about} can't keep a secret. Noted."),
     content::LPK("Secrets are safe with me. With some pets, less so.")},
    {content::LPK("{about} knocked over my {item}. Okay."),
     content::LPK("Somebody knocked over my {item}. Not naming names.")},
    {content::LPK("{about} made a scene today. I saw all of it."),
     content::LPK("Some pets can't help making a scene. I saw it.")},
    {content::LPK("Filed a complaint about {about}. Filmed all of it. You're welcome."),
     content::LPK("Filed a complaint today. Filmed everything. Details soon.")},
    {content::LPK("Got {about} on video. You're all going to want to see this."),
     content::LPK("Got something on video today. You're all going to want to see it.")},
    {content::LPK("Snapped {about} mid-ruckus. No filter needed."),
     content::LPK("Snapped a pic of today's mess. No filter needed.")},
    {content::LPK("LIVE: {about} and the chaos. Come watch."), content::LPK("LIVE: the chaos. Come watch.")},
    {content::LPK("Some pets post instead of talking. Wow."),
     content::LPK("Some pets post instead of talking. Wow.")},
    {content::LPK("Some pet blocked me. Real mature."), content::LPK("Some pet blocked me. Real mature.")},
}};

// The third line has no {topic}; a topic set on the lead is then simply left out of the text.
constexpr std::array<std::string_view, 3> fillerVoices{content::LPK("Hot take: {topic} is overrated."),
                                                       content::LPK("{topic}: underrated."),
                                                       content::LPK("Nap goals today.")};
constexpr std::array<std::string_view, 3> selfieVoices{content::LPK("New fit. No notes."),
                                                       content::LPK("Outfit check."),
                                                       content::LPK("Wearing this today. Obviously.")};

// Carries both wordings, because publish decides only later whether the pet names its target.
PostLead vent(VentTopic topic, std::optional<core::Uuid> about, double weight) {
    return PostLead{.kind = PostKind::vent, .about = about, .voice = ventVoice(topic, false),
                    .subtweetVoice = ventVoice(topic, true), .weight = weight};
}

// Leaves subtweetVoice empty, which keeps publish from turning such a lead into a subtweet.
PostLead plain(PostKind kind, std::optional<core::Uuid> about, std::string_view voice, double weight) {
    return PostLead{.kind = kind, .about = about, .voice = std::string(voice), .weight = weight};
}

std::optional<std::string> param(const Memory& memory, const std::string& key) {
    const auto found = memory.params.find(key);
    if (found == memory.params.end()) return std::nullopt;
    return found->second;
}

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts) {
    return std::ranges::any_of(starts, [&](std::string_view start) { return text.starts_with(start); });
}

// The pointers lead into the feed of the given state, so that state must outlive them and its feed
// must not change meanwhile.
std::vector<const Post*> postsOf(const PhoneState& state, int day) {
    std::vector<const Post*> today;
    for (const Post& post : state.feed)
        if (post.day == day) today.push_back(&post);
    return today;
}

} // namespace

std::string ventVoice(VentTopic topic, bool subtweet) {
    // The checked access throws for a topic without a row, where a plain index would read past the
    // table.
    const VentVoices& voices = ventVoices.at(static_cast<std::size_t>(topic));
    return std::string(subtweet ? voices.unnamed : voices.named);
}

double chattiness(const Pet& pet) {
    double factor = 1;
    for (const auto& [trait, by] : chattyTraits)
        if (pet.has(trait)) factor *= by;
    return factor;
}

// The traits add up and the result is clamped. A sneaky, shy pet gets 0.6 + 0.25 = 0.85, the most
// there is; a loud, dramatic one falls to 0.3 - 0.25 - 0.1 = -0.05 and is raised to 0.05.
double subtweetChance(const Pet& pet) {
    double chance = pet.has("sneaky") ? 0.6 : 0.3;
    if (pet.has("shy")) chance += 0.25;
    if (pet.has("holdsGrudges")) chance += 0.15;
    if (pet.has("judgy")) chance += 0.1;
    if (pet.has("loud")) chance -= 0.25;
    if (pet.has("dramatic")) chance -= 0.1;
    return std::clamp(chance, 0.05, 0.85);
}

// Turns a memory into a lead, or into nothing when it isn't worth a post. Many cases match the
// English template text of the memory, so rewording a memory where it is written can silently stop
// its posts or change their kind.
std::optional<PostLead> leadFromMemory(const Brain& brain, const Memory& memory, const core::Uuid& author) {
    const auto isOther = [&](const core::Uuid& pet) { return pet != author && brain.household.pet(pet); };
    // The memory's first actor when it is another pet of the household, without looking further.
    std::optional<core::Uuid> firstActor;
    if (!memory.actors.empty() && isOther(memory.actors.front())) firstActor = memory.actors.front();
    std::optional<core::Uuid> firstOther;
    // Searches all actors, unlike firstActor. With the actors {author, x}, firstActor stays empty
    // and firstOther is x, so the choice between them decides whether a memory that lists its
    // owner first can lead to a post.
    if (const auto found = std::ranges::find_if(memory.actors, isOther); found != memory.actors.end())
        firstOther = *found;

    const std::string_view text = memory.templateText;
    // Drops the lead when the pet it should mention is unknown, so a post never shows an {about}
    // with nobody behind it. That is why the cases below test the lead again before adding a topic
    // or item.
    const auto about = [](std::optional<PostLead> lead, const std::optional<core::Uuid>& pet) -> std::optional<PostLead> {
        if (!pet) return std::nullopt;
        lead->about = pet;
        return lead;
    };
    std::optional<PostLead> lead;
    switch (memory.kind) {
    case MemoryKind::fight:
    case MemoryKind::beef:
        if (text.starts_with("Won a fight"))
            lead = plain(PostKind::brag, std::nullopt, content::LPK("Won a fight today. Not naming names."),
                         0.9);
        else
            lead = about(vent(VentTopic::fight, {}, 1.2), firstOther);
        break;
    // Uses firstActor, so a memory whose first actor is the author itself gives no complaint.
    // Sellouts and pranks work the same way.
    case MemoryKind::heist: lead = about(vent(VentTopic::heist, {}, 1.5), firstActor); break;
    case MemoryKind::makeUp:
        lead = about(plain(PostKind::shoutout, {}, content::LPK("Made up with {about}. Growth."), 0.8),
                     firstOther);
        break;
    case MemoryKind::crush:
        lead = about(plain(PostKind::thirst, {},
                           content::LPK("Posting this for no reason. Totally not for {about}."), 1.3),
                     firstOther);
        break;
    case MemoryKind::prank:
        // A prank by a whole group has no single pet to complain about and gives no post.
        if (!text.contains("ganged up")) lead = about(vent(VentTopic::prank, {}, 1.3), firstActor);
        break;
    case MemoryKind::gift:
        // "{a} gave me {gift}": the pet that gave it comes first.
        if (text.contains("gave me")) {
            lead =
                about(plain(PostKind::shoutout, {}, content::LPK("{about} gave me {topic}. Best pet."), 0.8),
                      firstActor);
            // Older or plainer memories may lack the parameter, so a general word fills {topic}.
            if (lead) lead->topic = param(memory, "gift").value_or(content::LK("a gift"));
        }
        break;
    case MemoryKind::match:
        // A match the pet didn't watch gives no post.
        if (text.starts_with("Watched")) {
            lead = plain(PostKind::brag, std::nullopt, content::LPK("{topic} won. Best day."), 0.8);
            lead->topic = param(memory, "team");
        }
        break;
    case MemoryKind::chat:
        // A chat about something, not a fit of giggles.
        if (const auto topic = param(memory, "topic")) {
            lead = about(plain(PostKind::shoutout, {},
                               content::LPK("Talked about {topic} with {about}. We get each other."), 0.7),
                         firstOther);
            if (lead) lead->topic = topic;
        }
        break;
    case MemoryKind::sellout:
        if (text.ends_with("my secret.")) lead = about(vent(VentTopic::sellout, {}, 1.6), firstActor);
        break;
    case MemoryKind::show:
        // Only these openings count as a win; other show memories pass without a post.
        if (startsWithAny(text, {"Won ", "Cracked the case", "Out-thought", "Planted our flag"})) {
            lead = plain(PostKind::brag, std::nullopt,
                         content::LPK("Won {topic}. Not to brag. Okay, to brag."), 1.0);
            lead->topic = param(memory, "show").value_or(content::LK("the show"));
        }
        break;
    case MemoryKind::project:
        // The test for firstOther comes first, so the lead is sure to exist when its item is set.
        // Without another pet the memory may still match the praise below.
        if (text.contains("knocked over my") && firstOther) {
            lead = about(vent(VentTopic::project, {}, 1.4), firstOther);
            lead->item = param(memory, "project");
        } else if (text.contains("said my")) {
            lead = plain(PostKind::brag, std::nullopt,
                         content::LPK("My {item} is great. Thank you for noticing."), 0.9);
            lead->item = param(memory, "project");
        }
        break;
    case MemoryKind::borrow:
        if (text.starts_with("{other} broke my {item}.")) {
            // The first actor that is not the author, when it is a pet of the household.
            const auto notAuthor = std::ranges::find_if(memory.actors, [&](const auto& pet) { return pet != author; });
            std::optional<core::Uuid> lender;
            // Stricter than firstOther: if the first actor besides the author has left the
            // household, the lead is dropped and no later actor is blamed in its place.
            if (notAuthor != memory.actors.end() && brain.household.pet(*notAuthor)) lender = *notAuthor;
            lead = about(vent(VentTopic::borrow, {}, 1.5), lender);
            if (lead) lead->item = param(memory, "item");
        }
        break;
    case MemoryKind::caseFile:
        // The weight of 2.4 is the highest here, so a filmed complaint usually beats the pet's
        // other news.
        if (text.starts_with("I called the police about {b} and filmed it"))
            lead = about(vent(VentTopic::caseFile, {}, 2.4), firstOther);
        break;
    case MemoryKind::phone:
        // Answers only posts about the author. Memories of blocks, calls and chats are of the same
        // kind but don't match, so they give no lead here.
        if (startsWithAny(text, {"{a} posted about me", "I think {a} was subtweeting"}))
            lead = about(vent(VentTopic::phone, {}, 1.1), firstActor);
        break;
    case MemoryKind::bystander:
        // Three outcomes: a pet that helped praises its friend, one that hid keeps quiet, and any
        // other bystander complains with a low weight of 0.7.
        if (startsWithAny(text, {"I cheered", "I jumped in"}))
            lead = about(plain(PostKind::shoutout, {},
                               content::LPK("Stood by {about} today. That's what friends do."), 0.8),
                         firstOther);
        else if (!text.starts_with("I hid"))
            lead = about(vent(VentTopic::bystander, {}, 0.7), firstOther);
        break;
    default: break;
    }
    // Ties the post to its memory, which is how postLeads knows not to use the same memory twice.
    if (lead) lead->memory = memory.id;
    return lead;
}

// Gathers leads from three sources: recent memories, an outfit not yet shown, and blocks against
// the author. It changes nothing; publish marks what has been used.
std::vector<PostLead> postLeads(const Brain& brain, const core::Uuid& author) {
    const Pet* pet = brain.household.pet(author);
    if (!pet) return {};
    const Household& household = brain.household;
    const PhoneState* state = household.phones ? &*household.phones : nullptr;
    std::vector<PostLead> leads;

    // A memory counts as used while its post is still in the feed. Without phone state there are
    // no posts, so nothing is used.
    const auto used = [&](const core::Uuid& memory) {
        return state && std::ranges::any_of(state->feed, [&](const Post& post) { return post.memory == memory; });
    };
    for (auto memory = household.memories.rbegin(); memory != household.memories.rend(); ++memory) {
        // A memory stays usable for two days after its own: one from day 10 can still be posted on
        // day 12.
        if (memory->owner != author || household.day - memory->day > 2 || used(memory->id)) continue;
        if (auto lead = leadFromMemory(brain, *memory, author)) leads.push_back(std::move(*lead));
    }

    bool newOutfit = !pet->outfit.empty();
    if (newOutfit && state) {
        const auto shown = state->lastOutfit.find(author.text());
        // An outfit is new if the pet has shown none yet or wears another than the last one shown.
        // Going back to an older outfit after a different one counts as new again.
        newOutfit = shown == state->lastOutfit.end() || shown->second != pet->outfit;
    }
    if (newOutfit) {
        // The voice is only a placeholder, since publish picks the final selfie line.
        PostLead selfie = plain(PostKind::selfie, std::nullopt, selfieVoices[0], 0.7);
        selfie.outfit = pet->outfit;
        leads.push_back(std::move(selfie));
    }

    if (state && (pet->has("sneaky") || pet->has("dramatic") || pet->has("holdsGrudges"))) {
        for (const PhoneBlock& block : state->blocks) {
            // One answer per block: publish sets burnerPosted, and an expired block is no longer
            // worth answering.
            if (block.blocked != author || block.burnerPosted || block.until <= household.day) continue;
            PostLead burner = plain(PostKind::vent, block.blocker, ventVoice(VentTopic::blocked, false), 1.2);
            // Marks the post as coming from the second account. This also keeps publish from
            // drawing for a subtweet and considerViral from making it famous.
            burner.burner = true;
            leads.push_back(std::move(burner));
        }
    }
    return leads;
}

// Fixes the wording, stores the post, records what it used up, trims the feed, and then lets the
// others react. The reactions look the post up by id, so it has to be stored first.
BrainEvents publish(Brain& brain, const PostLead& lead, const core::Uuid& author, core::Date at) {
    const Pet* pet = brain.household.pet(author);
    if (!pet) return {};

    bool subtweet = false;
    // The draw happens only for a complaint that names someone and has a second wording; other
    // posts skip it.
    if (lead.kind == PostKind::vent && lead.about && !lead.burner && lead.subtweetVoice)
        subtweet = subtweetChance(*pet) > draw(brain, "post.subtweet");
    std::string voice = subtweet ? *lead.subtweetVoice : lead.voice;
    // Rolled for every kind, though only selfies and thirst posts use it. An r of 7 gives 7 % 3 =
    // 1, the second selfie line, and 7 % 2 = 1, the line that names nobody.
    const std::uint32_t r = brain.roll("post.voice", [](core::PCG32& generator) { return generator.next32(); });
    if (lead.kind == PostKind::selfie) voice = selfieVoices[r % 3];
    if (lead.kind == PostKind::thirst)
        voice = r % 2 == 1 ? content::LPK("New pic. Not for anyone in particular.")
                           : content::LPK("Posting this for no reason. Totally not for {about}.");

    const Post post{.id = brain.newID(), .author = author, .kind = lead.kind, .about = lead.about,
                    .subtweet = subtweet, .templateText = std::move(voice), .item = lead.item, .topic = lead.topic,
                    .day = brain.household.day, .at = at, .burner = lead.burner, .memory = lead.memory,
                    .outfit = lead.outfit};
    PhoneState& state = storedPhones(brain);
    state.feed.push_back(post);
    // Remembered by author so that postLeads doesn't offer the same outfit again.
    if (lead.outfit) state.lastOutfit[author.text()] = *lead.outfit;
    if (lead.burner && lead.about) {
        // Finds the block this post answers: made by the pet it is about, against the author.
        // Without the mark the same complaint would come back while the block lasts.
        const auto answered = std::ranges::find_if(state.blocks, [&](const PhoneBlock& block) {
            return block.blocked == author && block.blocker == *lead.about;
        });
        if (answered != state.blocks.end()) answered->burnerPosted = true;
    }
    // The new post sits at the back, so trimming from the front keeps it for the reactions that
    // follow.
    if (state.feed.size() > postsKept)
        state.feed.erase(state.feed.begin(), state.feed.end() - static_cast<std::ptrdiff_t>(postsKept));

    // The local post is the copy from before the reactions and hides the function of that name, so
    // the lookup below has to spell out phones::post.
    BrainEvents events = react(brain, post.id);
    // The post goes first as the reactions left it: with its likes, replies and ratio.
    if (auto stored = phones::post(brain, post.id)) events.insert(events.begin(), event::Posted{std::move(*stored)});
    // Comes last because the likes from the reactions decide how likely fame is.
    append(events, considerViral(brain, post.id));
    return events;
}

// Collects the leads of every pet that may still post, draws one by weight and publishes it. An
// author narrows the choice to one pet, and a time replaces the present moment; the daily limits
// hold either way.
BrainEvents postSomething(Brain& brain, const std::optional<core::Uuid>& author, const std::optional<core::Date>& at) {
    if (!zidaHavePhones(brain)) return {};
    const int today = brain.household.day;
    // A copy, so the pointers in todays stay good for the whole function.
    const PhoneState state = phones(brain);
    const std::vector<const Post*> todays = postsOf(state, today);
    if (todays.size() >= postsPerDay) return {};
    const auto hotTakes = std::ranges::count(todays, PostKind::hotTake, &Post::kind);
    const std::vector<std::string> topics = brain.content->surprises.chatTopics.value_or(std::vector<std::string>{});

    struct Candidate {
        core::Uuid pet;
        PostLead lead;
    };
    std::vector<Candidate> candidates;
    std::vector<std::pair<std::size_t, double>> weights;
    for (const Pet& pet : phoneZida(brain)) {
        if (author && *author != pet.id) continue;
        if (std::ranges::count(todays, pet.id, &Post::author) >= static_cast<std::ptrdiff_t>(postsPerPetPerDay))
            continue;
        const double chatty = chattiness(pet);
        std::vector<PostLead> leads = postLeads(brain, pet.id);
        if (hotTakes < static_cast<std::ptrdiff_t>(fillerPerDay)) {
            // An empty topic list yields no pick, and naps fill the gap.
            const std::string topic = brain.roll("post.topic", [&](core::PCG32& generator) {
                return generator.pick(topics).value_or(content::LK("naps"));
            });
            const std::uint32_t r = brain.roll("post.voice", [](core::PCG32& generator) { return generator.next32(); });
            // The low weight lets real news win: beside a lead of 1.2 from the same pet, a hot
            // take is chosen about 0.25 / 1.45, or 17 percent, of the time.
            PostLead filler = plain(PostKind::hotTake, std::nullopt, fillerVoices[r % 3], 0.25);
            filler.topic = topic;
            leads.push_back(std::move(filler));
        }
        for (PostLead& lead : leads) {
            // The index is taken before the candidate is added, so each weight points at its own
            // entry. Reversing the two lines would shift every choice by one.
            weights.emplace_back(candidates.size(), lead.weight * chatty);
            candidates.push_back({pet.id, std::move(lead)});
        }
    }
    if (candidates.empty()) return {};
    const auto picked = brain.roll("post.pick", [&](core::PCG32& generator) { return generator.weighted(weights); });
    if (!picked) return {};
    // The weighted draw returns the index stored with the weight, which leads back to both the pet
    // and its lead.
    const Candidate& chosen = candidates[*picked];
    return publish(brain, chosen.lead, chosen.pet, at.value_or(brain.now()));
}

// The regular chance of a post while the app runs. It stays quiet when the context is unavailable,
// blocked, hidden or in focus, and those checks come before the draw.
BrainEvents phoneTick(Brain& brain) {
    if (!zidaHavePhones(brain)) return {};
    const BrainContext& context = brain.context;
    if (!context.available || context.blocked || context.zidaHidden || context.focusActive) return {};
    // At 0.012 a post comes about once in 83 ticks, half as often in a chill household and twice
    // as often in an unhinged one. The last return covers a value outside the three levels.
    const double chance = [&] {
        switch (brain.household.chaos) {
        case ChaosLevel::chill: return 0.006;
        case ChaosLevel::normal: return 0.012;
        case ChaosLevel::unhinged: return 0.024;
        }
        return 0.012;
    }();
    if (!(chance > draw(brain, "post.tick"))) return {};
    return postSomething(brain, std::nullopt, std::nullopt);
}

// Fills the feed after a time away. Posts are stamped with a moment inside the gap but with the
// household's present day, so they count toward today's limits.
BrainEvents catchUpFeed(Brain& brain, core::Date from, core::Date to) {
    if (!zidaHavePhones(brain)) return {};
    const double gap = to.secondsSince1970 - from.secondsSince1970;
    // Less than twenty minutes is not worth catching up. Written as a negation, the test also
    // turns away a gap that is negative or not a number.
    if (!(gap >= 1200)) return {};
    // One post for a gap under an hour and two from an hour on, however long it was.
    const int posts = std::min(static_cast<int>(std::floor(gap / 3600)) + 1, 2);
    BrainEvents events;
    // Spreads the posts evenly and keeps them off both ends: with a gap of 7200 seconds, two posts
    // fall at 2400 and 4800.
    for (int i = 1; i <= posts; ++i)
        append(events, postSomething(brain, std::nullopt, from.adding(gap * i / (posts + 1))));
    return events;
}

} // namespace kobble::brain::phones
