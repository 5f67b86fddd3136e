#pragma once

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QQuickItem;
class QQuickWindow;
class QSGNode;

namespace kobble::ui {

// Paints an item's pictures on Qt's thread pool and hands each back on the item's thread: only
// the latest asked for, and never to an item already gone. Painted on a thread of that pool, a
// picture's large fills are drawn where they are rather than split across the pool's other threads
// and waited for: the same pixels for less work. A caller that needs its pictures in order asks
// for one at a time.
class AtlasPictureQueue {
public:
    explicit AtlasPictureQueue(QObject& owner);
    ~AtlasPictureQueue();
    AtlasPictureQueue(const AtlasPictureQueue&) = delete;
    AtlasPictureQueue& operator=(const AtlasPictureQueue&) = delete;

    // `take` gets the picture, or nothing when a later request came meanwhile. `paint` must not
    // reach the owner: it may still run once the owner has gone.
    void request(std::function<QImage()> paint, std::function<void(QImage)> take);
    // Returns once the pictures asked for are painted; they come with the next events.
    void drain();

private:
    struct Mailbox {
        std::mutex lock;
        std::condition_variable painted;
        QObject* owner = nullptr;
        int latest = 0;
        int painting = 0;
    };
    std::shared_ptr<Mailbox> mailbox_;
};

// Whether each of the image's pixels, shown at the item's corner, falls on one of the screen's.
bool pixelForPixel(const QQuickItem& item, const QImage& image, const QQuickWindow& window);

// The node that shows `image` over the item's `rect`; its texture is made anew when `changed`,
// which it clears. Smoothed unless its pixels fall on the screen's one for one. None while there
// is no image.
QSGNode* imageNode(QQuickItem& item, QSGNode* node, const QImage& image, bool& changed);

} // namespace kobble::ui
