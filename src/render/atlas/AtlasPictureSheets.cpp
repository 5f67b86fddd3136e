#include "render/atlas/AtlasPictureSheets.hpp"

#include <algorithm>

namespace kobble::render::atlas {

// The first shelf the picture fits along with little room to spare above it.
std::optional<AtlasSheetCell> AtlasPictureSheets::onShelf(QSize size) {
    for (Shelf& shelf : shelves_)
        if (size.height() <= shelf.height && size.height() * 4 >= shelf.height * 3 && shelf.x + size.width() <= side) {
            const QRect cell(shelf.x, shelf.y, size.width(), size.height());
            shelf.x += size.width();
            return AtlasSheetCell{.sheet = shelf.sheet, .cell = cell};
        }
    return std::nullopt;
}

std::optional<AtlasSheetCell> AtlasPictureSheets::room(QSize size) {
    if (size.width() <= 0 || size.height() <= 0 || size.width() > side || size.height() > side) return std::nullopt;
    if (const std::optional<AtlasSheetCell> cell = onShelf(size)) return cell;
    // A new shelf as high as the picture, under the others of a sheet or on a new sheet.
    auto sheet = std::ranges::find_if(bottoms_, [&](int bottom) { return bottom + size.height() <= side; });
    if (sheet == bottoms_.end()) {
        if (std::ssize(sheets_) == mostSheets) return std::nullopt;
        QImage added(side, side, QImage::Format_ARGB32_Premultiplied);
        if (added.isNull()) return std::nullopt;
        added.fill(Qt::transparent);
        sheets_.push_back(std::move(added));
        bottoms_.push_back(0);
        sheet = bottoms_.end() - 1;
    }
    shelves_.push_back(
        {.sheet = static_cast<int>(sheet - bottoms_.begin()), .x = 0, .y = *sheet, .height = size.height()});
    *sheet += size.height();
    return onShelf(size);
}

void AtlasPictureSheets::clear() {
    sheets_.clear();
    bottoms_.clear();
    shelves_.clear();
}

} // namespace kobble::render::atlas
