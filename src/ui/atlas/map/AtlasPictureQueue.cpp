#include "ui/atlas/map/AtlasPictureQueue.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace kobble::ui {
namespace {

// The image node and the texture it shows, released together.
struct PictureNode : QSGNode {
    QSGImageNode* picture = nullptr;
    std::unique_ptr<QSGTexture> texture;
};

} // namespace

AtlasPictureQueue::AtlasPictureQueue(QObject& owner, const char* name)
    : mailbox_(std::make_shared<Mailbox>()), queue_(name) {
    mailbox_->owner = &owner;
}

AtlasPictureQueue::~AtlasPictureQueue() {
    const std::scoped_lock lock(mailbox_->lock);
    mailbox_->owner = nullptr;
}

void AtlasPictureQueue::request(std::function<QImage()> paint, std::function<void(QImage)> take) {
    int generation = 0;
    {
        const std::scoped_lock lock(mailbox_->lock);
        generation = ++mailbox_->latest;
    }
    queue_.post([mailbox = mailbox_, generation, paint = std::move(paint), take = std::move(take)]() mutable {
        QImage image = paint();
        const std::scoped_lock lock(mailbox->lock);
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
        shown->picture->setFiltering(QSGTexture::Linear);
        changed = true;
    }
    if (changed) {
        auto texture = std::unique_ptr<QSGTexture>(window->createTextureFromImage(image));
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
