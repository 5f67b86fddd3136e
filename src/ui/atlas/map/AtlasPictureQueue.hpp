#pragma once

#include "core/executors/SerialQueue.hpp"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

class QQuickItem;
class QSGNode;

namespace kobble::ui {

// Paints an item's pictures on a queue of its own and hands each back on the item's thread: only
// the latest asked for, and never to an item already gone.
class AtlasPictureQueue {
public:
    AtlasPictureQueue(QObject& owner, const char* name);
    ~AtlasPictureQueue();
    AtlasPictureQueue(const AtlasPictureQueue&) = delete;
    AtlasPictureQueue& operator=(const AtlasPictureQueue&) = delete;

    // `take` gets the picture, or nothing when a later request came meanwhile.
    void request(std::function<QImage()> paint, std::function<void(QImage)> take);
    // Returns once the pictures asked for are painted; they come with the next events.
    void drain() { queue_.drain(); }

private:
    struct Mailbox {
        std::mutex lock;
        QObject* owner = nullptr;
        int latest = 0;
    };
    std::shared_ptr<Mailbox> mailbox_;
    core::SerialQueue queue_;
};

// The node that shows `image` over the item's `rect`; its texture is made anew when `changed`,
// which it clears. Smoothed unless its pixels fall on the screen's one for one. None while there
// is no image.
QSGNode* imageNode(QQuickItem& item, QSGNode* node, const QImage& image, bool& changed);

} // namespace kobble::ui
