// The household reads a new post: friends like and reply, pets who dislike the author throw shade,
// a shade reply with more backing than the post ratios it, and a vent reaches the pet it is about.
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <algorithm>

namespace kobble::brain::phones {

namespace {

// Only the first likers warm to each other; a crowd of likes changes nothing more.
constexpr int likersWhoBond = 3;

// The block test covers both directions, so a reader who blocked the author and one the author
// blocked are both left out.
std::vector<Pet> readersOf(const Brain& brain, const Post& post) {
    std::vector<Pet> readers;
    for (Pet& pet : brain.household.presentZida())
        if (!pet.isStray && pet.id != post.author && !isBlocked(brain, pet.id, post.author))
            readers.push_back(std::move(pet));
    return readers;
}

// Affinity 50 gives 50 / 250 + 0.2 = 0.4, and a friendly reader reaches 0.55. The clamp keeps both
// outcomes possible: affinity 100 with a crush sums to 1.05 and is cut to 0.92.
double likeChance(const Pet& reader, double affinity, bool crush) {
    double chance = affinity / 250 + 0.2;
    if (crush) chance += 0.45;
    if (reader.has("friendly")) chance += 0.15;
    if (reader.has("shy")) chance -= 0.1;
    return std::clamp(chance, 0.02, 0.92);
}

// The limit is inclusive: -30 already gives 0.45. At -10 only a jealous or judgy reader has a
// chance, and from 0 upwards nobody does.
double shadeChance(const Pet& reader, double affinity) {
    if (affinity <= -30) return 0.45;
    if (affinity < 0 && (reader.has("jealous") || reader.has("judgy"))) return 0.25;
    return 0;
}

} // namespace

// Works on a copy of the post: likes and replies first, then backing for the shade, then the
// ratio. The copy is written back before the events that show it are made. An unknown post or an
// author who has left the household yields no events.
BrainEvents react(Brain& brain, const core::Uuid& id) {
    std::optional<Post> found = post(brain, id);
    if (!found || !brain.household.pet(found->author)) return {};
    Post post = std::move(*found);
    const core::Uuid author = post.author;
    const std::vector<Pet> readers = readersOf(brain, post);
    BrainEvents events;

    int likers = 0;
    for (const Pet& reader : readers) {
        const Relationship* toAuthor = brain.household.relationship(reader.id, author);
        const double affinity = toAuthor ? toAuthor->affinity : 0;
        const bool crush = toAuthor && toAuthor->crush;
        const bool targeted = post.about == reader.id;
        // The draw stands first, so the targeted pet uses up a roll too, although it can never
        // like the post.
        const bool likes = draw(brain, "post.like") < likeChance(reader, affinity, crush) && !targeted;
        if (likes) {
            post.likes.push_back(reader.id);
            if (crush) {
                post.replies.push_back({reader.id, ReplyKind::heart, 0});
            } else if (draw(brain, "post.reply") < 0.25) {
                const bool laughs = affinity >= 0 && post.kind == PostKind::vent;
                post.replies.push_back({reader.id, laughs ? ReplyKind::laugh : ReplyKind::cheer, 0});
            }
            if (likers < likersWhoBond) {
                ++likers;
                append(events, brain.changeAffinity(author, reader.id, 0.5));
                append(events, brain.changeAffinity(reader.id, author, 0.3));
            }
        }
        // A like doesn't rule out shade: at affinity -40 a reader likes with chance 0.04 and
        // shades with 0.45, each rolled separately. Without a chance of shade, no roll is made.
        const double shade = targeted ? 0 : shadeChance(reader, affinity);
        if (shade > 0 && shade > draw(brain, "post.shade")) post.replies.push_back({reader.id, ReplyKind::shade, 0});
    }

    for (PostReply& reply : post.replies) {
        if (reply.kind != ReplyKind::shade) continue;
        int backers = 0;
        for (const Pet& reader : readers) {
            if (reader.id == reply.pet) continue;
            const double toShader = affinity(brain, reader.id, reply.pet).value_or(0);
            const double toAuthor = affinity(brain, reader.id, author).value_or(0);
            // A backer must not dislike the shader and must prefer it to the author by at least
            // 10. With 20 for the shader, 5 for the author passes (20 >= 15) and 15 fails (20 <
            // 25). Pets without relationships count as 0 on both sides and never back.
            if (toShader >= 0 && toShader >= toAuthor + 10 && draw(brain, "post.ratio") < 0.6) ++backers;
        }
        reply.likes = backers;
    }

    const PostReply* top = nullptr;
    // The strict comparison leaves a tie with the earlier reply. The pointer looks into
    // post.replies, so no reply may be added while it is in use.
    for (const PostReply& reply : post.replies)
        if (reply.kind == ReplyKind::shade && (!top || reply.likes > top->likes)) top = &reply;
    const int likeCount = static_cast<int>(post.likes.size());
    // With 3 likes the reply needs 4 backers. A post without likes still needs 2, so a single
    // backer can't ratio it.
    const bool ratioed = top && (likeCount > 0 ? top->likes > likeCount : top->likes >= 2);
    std::optional<core::Uuid> shader;
    if (ratioed) {
        shader = top->pet;
        post.ratioed = true;
        append(events, brain.grievance(author, *shader, -2.0));
        append(events, simmers::fume(brain, author, Simmer::Style::sulk, *shader, 20, false));
        remember(brain, events, author, MemoryKind::phone, {author, *shader}, "{b} ratioed me. Brutal.",
                 {{"b", Memory::petParam(*shader)}}, 0.45);
        remember(brain, events, *shader, MemoryKind::phone, {*shader, author}, "Ratioed {a}. It was just there.",
                 {{"a", Memory::petParam(author)}}, 0.3);
    }

    auto& feed = storedPhones(brain).feed;
    // Looked up again by id because the brain has been changed since the copy was taken; if the
    // post is gone from the feed, nothing is stored.
    if (const auto stored = std::ranges::find(feed, post.id, &Post::id); stored != feed.end()) *stored = post;
    if (shader) events.push_back(event::Ratioed{post, *shader});
    if (post.about && post.kind == PostKind::vent) append(events, targetSees(brain, post, *post.about));
    return events;
}

// A named post is always recognised, a subtweet with chance 0.65. The early returns come before
// that roll, so a burner post or a blocked pair uses none. Being named costs slightly more
// affinity than a subtweet, and either may end in the target blocking the author.
BrainEvents targetSees(Brain& brain, const Post& post, const core::Uuid& target) {
    if (!brain.household.pet(target) || isBlocked(brain, target, post.author) || post.burner) return {};
    if (post.subtweet && draw(brain, "post.recognise") >= 0.65) return {};
    const std::string templateText = post.subtweet ? "I think {a} was subtweeting me." : "{a} posted about me. By name.";
    const double drop = post.subtweet ? -2.5 : -3.0;
    BrainEvents events = brain.grievance(target, post.author, drop);
    append(events, simmers::fume(brain, target, Simmer::Style::cross, post.author, 20, false));
    remember(brain, events, target, MemoryKind::phone, {post.author, target}, templateText,
             {{"a", Memory::petParam(post.author)}}, 0.35);
    append(events, maybeBlock(brain, target, post.author, 1.0));
    return events;
}

} // namespace kobble::brain::phones
