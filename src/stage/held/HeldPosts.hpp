#pragma once

#include "core/Uuid.hpp"
#include "stage/world/StageParts.hpp"

#include <map>
#include <optional>
#include <vector>

namespace kobble::stage {

class PetActor;
struct Surface;

// Where a pet that holds something, or sits up with the computer, waits instead of wandering off:
// a spot on its display's floor kept apart from the other pets' spots, far enough for their name
// tags, where it mostly sits and now and then shuffles a little.
// A pet keeps its spot until it holds nothing and sits up no more.
class HeldPosts {
public:
    explicit HeldPosts(StageParts parts) : parts_(std::move(parts)) {}

    // True when the pet went to (or stayed at) its post, which ends the behaviour choice.
    [[nodiscard]] bool holdPost(PetActor& actor);
    // A new post on `floor`: the pet's own x when there is room, else the nearest spot 1.5 pet
    // sizes at a time either side that is clear of the others' posts and their name tags.
    [[nodiscard]] double choosePost(const PetActor& actor, const Surface& floor);
    void forget(const core::Uuid& pet) { posts_.erase(pet); }
    const std::map<core::Uuid, double>& posts() const { return posts_; }

private:
    // The name tag over what a pet holds: its middle's offset from the pet, and half its width.
    struct TagSpan {
        double offset, halfWidth;
    };
    // The tag of another post, where its pet waits.
    struct PostTag {
        double x;
        TagSpan span;
    };
    bool keepsPost(const core::Uuid& pet) const;
    std::optional<TagSpan> tagSpan(const core::Uuid& pet) const;
    std::vector<PostTag> otherTags(const core::Uuid& pet) const;
    // The points left between a tag `own`, were its pet at `x`, and the nearest of `others`;
    // negative when they would overlap, infinite without tags.
    static double tagRoom(const std::optional<TagSpan>& own, double x, const std::vector<PostTag>& others);

    StageParts parts_;
    std::map<core::Uuid, double> posts_;
};

} // namespace kobble::stage
