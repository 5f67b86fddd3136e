/*
 * Walks a tree of scene nodes and records what is visible as the pets and props of one replay
 * sample. Position, rotation, scale, alpha and depth accumulate on the way down, so each entry
 * stands on its own in scene terms. A prop refers to its image by key, looked up in the recorder's
 * caches by texture, node or drawn content before a new picture is made. The recorder's
 * snapshotsLeft only counts down here, so it has to be set before a sample starts.
 */
#include "scene/pets/PetSprite.hpp"
#include "stage/replay/ReplayPictures.hpp"
#include "stage/replay/ReplaySampler.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

// Fainter than this counts as gone.
constexpr double faintest = 0.02;

audio::ReelRect toReel(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

void ReplaySampler::visit(const std::shared_ptr<scene::Node>& node, const Accumulated& parent, Sample& sample) {
    // Returning here leaves out the children as well, so nothing below a hidden or private node is
    // recorded. The budget counts pets and props, not plain groups; once it is spent, the rest of
    // the tree is missing from the sample.
    if (sample.budget < 1 || node->hidden() || isPrivate(*node)) return;
    const double alpha = parent.alpha * node->alpha();
    // Alpha multiplies down the tree: a node at 0.1 inside a parent at 0.1 comes to 0.01 and is
    // skipped with its children.
    if (alpha <= faintest) return;
    const Accumulated here{node->localTransform() * parent.toScene, parent.rotation + node->rotation(),
                           parent.xScale * node->xScale(),       parent.yScale * node->yScale(),
                           alpha,                                parent.z + node->zPosition()};
    // A node's position is given in its parent's coordinates, so it goes through the parent's
    // transform; the one in `here` is for the children.
    const QPointF inScene = parent.toScene.map(node->position());
    const audio::ReelPoint position{inScene.x() + sample.origin.x(), inScene.y() + sample.origin.y()};

    if (const auto* sprite = dynamic_cast<const scene::PetSprite*>(node.get())) {
        // The scale loses its sign because the pet's direction is recorded separately; props below
        // keep theirs, so a mirrored prop stays mirrored.
        sample.pets.push_back({sprite->petID(), sprite->look(), sprite->pose(), sprite->mood(), sprite->frameIndex(),
                               sprite->facingLeft(), position, here.rotation,
                               audio::ReelSize{std::abs(here.xScale), std::abs(here.yScale)}, alpha,
                               sprite->pointSize(), here.z});
        --sample.budget;
    } else if (!sample.zidaOnly) {
        if (const auto found = picture(node)) {
            sample.props.push_back({found->key, position, found->bounds, here.rotation,
                                    audio::ReelSize{here.xScale, here.yScale}, alpha, here.z});
            --sample.budget;
        }
    }
    // Children are visited whether or not the node made an entry, so a pet inside a plain group or
    // a skipped prop is still found.
    for (const auto& child : node->children())
        visit(child, here, sample);
}

std::optional<ReplaySampler::Picture> ReplaySampler::texturePicture(const scene::Node& node) {
    // The cast relies on picture() having checked the type and that the texture is not null.
    const auto& sprite = static_cast<const scene::SpriteNode&>(node);
    // The picture is the texture's pixels, drawn back into where they lie.
    const QImage& pixels = sprite.texture().pixels();
    const auto bounds = toReel(sprite.textureBounds());
    // Copies of an image that share pixels have the same cache key, so sprites with one texture
    // share one picture, and a texture the recorder already remembers costs no snapshot.
    const auto cached = recorder.byTexture.find(pixels.cacheKey());
    if (cached != recorder.byTexture.end()) return Picture{cached->second, bounds};
    // The prop is left out of this sample; nothing is cached, so a later sample tries again.
    if (recorder.snapshotsLeft <= 0) return std::nullopt;
    --recorder.snapshotsLeft;
    const int key = recorder.addPicture(pixels);
    recorder.byTexture[pixels.cacheKey()] = key;
    return Picture{key, bounds};
}

std::optional<ReplaySampler::Picture> ReplaySampler::picture(const std::shared_ptr<scene::Node>& node) {
    if (const auto* sprite = dynamic_cast<const scene::SpriteNode*>(node.get()); sprite && !sprite->texture().isNull())
        return texturePicture(*sprite);
    if (node->contentBounds().isEmpty()) return std::nullopt; // a plain group: its children count
    const ReplayMark mark{node->revision(), node->children().size()};
    auto& byNode = recorder.byNode;
    // The id alone is not enough: the entry must still point to this very node, and a changed
    // drawing or number of children calls for a new lookup.
    if (const auto cached = byNode.find(node->id());
        cached != byNode.end() && cached->second.node.lock() == node && cached->second.mark == mark)
        return Picture{cached->second.key, cached->second.bounds};
    const auto content = replay_pictures::contentKey(*node);
    if (content) {
        if (const auto shared = recorder.byContent.find(*content); shared != recorder.byContent.end()) {
            // Also stored under the node, so the next sample need not build the content key again.
            byNode[node->id()] = {node, mark, shared->second.key, shared->second.bounds};
            return Picture{shared->second.key, shared->second.bounds};
        }
    }
    if (recorder.snapshotsLeft <= 0) return std::nullopt;
    auto drawn = replay_pictures::draw(*node, pictureScale, largestPicture);
    if (!drawn) return std::nullopt;
    // Counted only after drawing succeeds, so a node too large to picture uses up no snapshot.
    --recorder.snapshotsLeft;
    const Picture made{recorder.addPicture(std::move(drawn->image)), toReel(drawn->bounds)};
    if (content) recorder.byContent[*content] = {made.key, made.bounds};
    byNode[node->id()] = {node, mark, made.key, made.bounds};
    return made;
}

} // namespace kobble::stage
