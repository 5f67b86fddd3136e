#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <vector>

namespace kobble::render::atlas {

// Where a small picture lies: which sheet, and its cell there.
struct AtlasSheetCell {
    int sheet;
    QRect cell;
    bool operator==(const AtlasSheetCell&) const = default;
};

// Clear sheets that small pictures are packed onto, along shelves, instead of an image each: a
// few large blocks rather than a thousand small ones, each with the paint engine an image keeps
// once painted on. At most `mostSheets` of them.
class AtlasPictureSheets {
public:
    static constexpr int side = 256;
    static constexpr int mostSheets = 8;
    static constexpr std::size_t sheetBytes = std::size_t{side} * side * 4;

    // A clear cell of `size` on a sheet, or none when the sheets are full or it is larger than one.
    std::optional<AtlasSheetCell> room(QSize size);
    QImage& sheet(int index) { return sheets_[static_cast<std::size_t>(index)]; }
    const QImage& sheet(int index) const { return sheets_[static_cast<std::size_t>(index)]; }
    void clear();
    std::size_t bytes() const { return sheets_.size() * sheetBytes; }

private:
    // A row cells are placed along, left to right.
    struct Shelf {
        int sheet, x, y, height;
    };
    std::optional<AtlasSheetCell> onShelf(QSize size);
    std::vector<QImage> sheets_;
    // Where each sheet's next shelf goes.
    std::vector<int> bottoms_;
    std::vector<Shelf> shelves_;
};

} // namespace kobble::render::atlas
