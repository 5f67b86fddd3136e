#include "stage/marks/Silhouettes.hpp"

#include "render/paint/KeptPicture.hpp"

#include <QPainter>
#include <list>
#include <map>
#include <utility>

namespace kobble::stage::Silhouettes {

namespace {

// Keyed by the picture's cache key, which Qt never hands out twice, so a stale entry can only
// waste room; the oldest go first once the cache is full.
class Cache {
public:
    using Key = std::pair<qint64, QRgb>;
    static constexpr std::size_t capacity = 384;

    const QImage* find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    void insert(const Key& key, QImage image) {
        order_.emplace_back(key, std::move(image));
        index_[key] = std::prev(order_.end());
        if (order_.size() > capacity) {
            index_.erase(order_.front().first);
            order_.pop_front();
        }
    }
    std::size_t size() const { return order_.size(); }

private:
    std::list<std::pair<Key, QImage>> order_;
    std::map<Key, std::list<std::pair<Key, QImage>>::iterator> index_;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

scene::Texture of(const scene::Texture& texture, QColor colour) {
    if (texture.isNull()) return texture;
    const QImage& pixels = texture.pixels();
    const Cache::Key key{pixels.cacheKey(), colour.rgba()};
    if (const QImage* cached = cache().find(key)) return texture.withPixels(*cached);
    QImage flat = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (flat.isNull()) return texture;
    {
        // Kept in the cache: the paint engine must not stay with it.
        QImage view = render::paintView(flat);
        QPainter painter(&view);
        if (!painter.isActive()) return texture;
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(flat.rect(), colour);
    }
    flat.setDevicePixelRatio(pixels.devicePixelRatio());
    cache().insert(key, flat);
    return texture.withPixels(std::move(flat));
}

} // namespace kobble::stage::Silhouettes
