/*
 * Runs paint jobs on the global thread pool and turns their images into scene graph nodes. Queue
 * and jobs share a mailbox, which the jobs keep alive, holding the owner, the latest request's
 * number and the count of unfinished jobs. A finished job posts its image to the owner's thread
 * only if its number is still the latest, and the number is checked again on arrival.
 */
#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

#include <cmath>

namespace kobble::ui {
namespace {

// The image node and the texture it shows, released together.
struct PictureNode : QSGNode {
    QSGImageNode* picture = nullptr;
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

// Pixel for pixel, smoothing changes nothing, and leaving it off spares the software renderer a
// filtered draw of the whole picture.
bool pixelForPixel(const QQuickItem& item, const QImage& image, const QQuickWindow& window) {
    const double ratio = window.effectiveDevicePixelRatio();
    if (image.devicePixelRatio() != ratio) return false;
    const QRectF shown = item.mapRectToScene(QRectF(QPointF(), image.deviceIndependentSize()));
    // At ratio 1.5 a position of 2 is pixel 3 and passes; a position of 1 is 1.5 and fails.
    const auto whole = [ratio](double points) { return points * ratio == std::round(points * ratio); };
    return shown.size() == image.deviceIndependentSize() && whole(shown.x()) && whole(shown.y());
}

AtlasPictureQueue::AtlasPictureQueue(QObject& owner) : mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->owner = &owner;
}

// Does not wait for painting: jobs that finish later find no owner and drop their image. The queue
// must go no later than its owner, as the mailbox holds a bare pointer.
AtlasPictureQueue::~AtlasPictureQueue() {
    const std::scoped_lock lock(mailbox_->lock);
    mailbox_->owner = nullptr;
}

void AtlasPictureQueue::request(std::function<QImage()> paint, std::function<void(QImage)> take) {
    int generation = 0;
    {
        const std::scoped_lock lock(mailbox_->lock);
        // If request 4 comes while 3 is painting, 3 finishes, sees 4 and is dropped. Call this on
        // the owner's thread: the check on arrival reads the number there without the lock.
        generation = ++mailbox_->latest;
        ++mailbox_->painting;
    }
    QThreadPool::globalInstance()->start([mailbox = mailbox_, generation, paint = std::move(paint),
                                          take = std::move(take)]() mutable {
        // Painted outside the lock, so new requests and the destructor need not wait for it.
        QImage image = paint();
        // Held until the call is posted: the destructor cannot clear the owner in between, and
        // `drain` wakes only once the image is queued.
        const std::scoped_lock lock(mailbox->lock);
        --mailbox->painting;
        mailbox->painted.notify_all();
        if (mailbox->owner == nullptr || generation != mailbox->latest) return;
        QMetaObject::invokeMethod(
            mailbox->owner,
            [mailbox, generation, take = std::move(take), image = std::move(image)]() mutable {
                // Asked again meanwhile: the newer picture is on its way.
                if (generation == mailbox->latest) take(std::move(image));
            },
            Qt::QueuedConnection);
    });
}

// Waits for outdated jobs as well, and blocks the calling thread, so a `paint` that needs that
// thread would never finish.
void AtlasPictureQueue::drain() {
    std::unique_lock lock(mailbox_->lock);
    mailbox_->painted.wait(lock, [this] { return mailbox_->painting == 0; });
}

QSGNode* imageNode(QQuickItem& item, QSGNode* node, const QImage& image, bool& changed) {
    QQuickWindow* window = item.window();
    if (image.isNull() || window == nullptr) {
        delete node;
        return nullptr;
    }
    auto* shown = static_cast<PictureNode*>(node);
    if (shown == nullptr) {
        shown = new PictureNode;
        shown->picture = window->createImageNode();
        // A fresh node has no texture, so one is made even for an image shown before.
        changed = true;
    }
    // Set at each update, as the item can move on or off whole pixels without a new image.
    shown->picture->setFiltering(pixelForPixel(item, image, *window) ? QSGTexture::Nearest : QSGTexture::Linear);
    if (changed) {
        auto texture = std::unique_ptr<QSGTexture>(window->createTextureFromImage(image));
        // The node gets the new texture before the assignment below frees the old one, so it never
        // points at a deleted texture.
        shown->picture->setTexture(texture.get());
        shown->texture = std::move(texture);
        changed = false;
    }
    shown->picture->setRect(QRectF(QPointF(), image.deviceIndependentSize()));
    // Joined only with its texture: the renderer reads the node as it joins.
    if (shown->picture->parent() == nullptr) shown->appendChildNode(shown->picture);
    return shown;
}

} // namespace kobble::ui
