#pragma once

#include "core/Uuid.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/textures/PetArtist.hpp"
#include "scene/textures/TextureCache.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {

// One pet on the stage: its picture in the current look, pose, mood, frame and facing, from the
// texture cache. The node's position is the pet's foot point (the anchor sits on the line the pet
// stands on), so scaling it for a squash keeps the feet in place. Facing is drawn into the picture,
// leaving the node's own x scale to the squash. Every change that alters the drawn picture asks
// for it anew, and it is taken from the cache when next needed, so a pet changed several times
// between two frames has only its last picture drawn; setting an unchanged value, or one the
// drawing does not show (the artist's `reading`), leaves the node as it is.
class PetSprite : public SpriteNode {
public:
    // `cache` and `artist` must outlive the sprite.
    PetSprite(core::Uuid petID, render::PetLook look, double pointSize, TextureCache& cache, const PetArtist& artist);
    static std::shared_ptr<PetSprite> make(core::Uuid petID, render::PetLook look, double pointSize,
                                           TextureCache& cache, const PetArtist& artist) {
        return std::make_shared<PetSprite>(petID, std::move(look), pointSize, cache, artist);
    }

    const core::Uuid& petID() const { return petID_; }
    const render::PetLook& look() const { return look_; }
    void setLook(render::PetLook look);
    core::Pose pose() const { return pose_; }
    core::Mood mood() const { return mood_; }
    int frameIndex() const { return frameIndex_; }
    bool facingLeft() const { return facingLeft_; }
    void setFacingLeft(bool left);
    double pointSize() const { return pointSize_; }
    void setPointSize(double pointSize);
    double backingScale() const { return backingScale_; }
    void setBackingScale(double scale);
    // Used at the next redraw, while the pose is box.
    const std::optional<std::string>& boxName() const { return boxName_; }
    void setBoxName(std::optional<std::string> name);
    // A number that changes, to one no sprite had before, whenever what the sprite's pictures are
    // drawn from changes: its look, pose, mood, size, backing scale or box. Its frame and facing
    // are not: a pose's pictures cover them all.
    std::uint64_t drawnFrom() const { return drawnFrom_; }
    // Called at the end of every redraw.
    void setOnRefresh(std::function<void()> onRefresh) { onRefresh_ = std::move(onRefresh); }

    void refresh();
    // The picture the sprite asks the cache for in `pose` at `frame` facing that way, in its look
    // (and box, while that pose is box), as its drawing reads it.
    PetPicture pictureOf(core::Pose pose, int frame, bool facingLeft) const;
    // A new pose starts at its frame 0; a mood change alone keeps the frame.
    void setPose(core::Pose pose, core::Mood mood);
    // Frame `n` of the pose, counted round.
    void showFrame(int n);
    void advanceFrame();

    double bodyHeight() const { return 0.95 * pointSize_; }
    // The rectangle that takes clicks, in the parent's points: the bounds of the body as drawn,
    // turned with the pet; the squash does not change it.
    QRectF hitRect() const { return turned(uprightHitRect()); }
    // The same rectangle before the turn.
    QRectF uprightHitRect() const;
    // The bounds of `upright` (the parent's points) once turned with the pet about its feet.
    QRectF turned(const QRectF& upright) const;
    // A squash-and-stretch bounce of `amount` (limited to 0.04 … 0.28), replacing one in progress.
    void squash(double amount = 0.15);
    // A node on the head, raised by `lift` points; it turns with the pet.
    void wear(std::shared_ptr<Node> node, double lift);
    // A node `ahead` points in front and `up` above the feet; with `mirror` it turns with the pet.
    void hold(std::shared_ptr<Node> node, double ahead, double up, bool mirror);

private:
    struct Worn {
        std::weak_ptr<Node> node;
        double lift;
    };
    struct Held {
        std::weak_ptr<Node> node;
        double ahead;
        double up;
        bool mirror;
    };
    // The picture last asked of the cache, at its size.
    struct Asked {
        PetPicture picture;
        double pointSize = 0;
        double scale = 0;

        friend bool operator==(const Asked&, const Asked&) = default;
    };
    void placeHeadgear();
    void placeHeld();
    bool carries(const std::shared_ptr<Node>& node) const { return node && node->parent() == this; }
    void adopt(const std::shared_ptr<Node>& node);
    void drawnFromChanged();

    core::Uuid petID_;
    render::PetLook look_;
    core::Pose pose_ = core::Pose::sit;
    core::Mood mood_ = core::Mood::neutral;
    int frameIndex_ = 0;
    bool facingLeft_ = false;
    double pointSize_;
    double backingScale_ = 2;
    std::optional<std::string> boxName_;
    std::uint64_t drawnFrom_ = 0;
    Asked asked_;
    std::size_t askedLookHash_ = TextureCache::lookHash(asked_.picture.look); // as the cache hashes it
    std::function<void()> onRefresh_;
    std::vector<Worn> headgear_;
    std::vector<Held> held_;
    TextureCache& cache_;
    const PetArtist& artist_;
};

} // namespace kobble::scene
