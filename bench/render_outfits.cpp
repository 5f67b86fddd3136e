#include "render/Fur.hpp"
#include "render/Painter.hpp"
#include "render/Rig.hpp"
#include "render/RigPalette.hpp"
#include "render/outfits/Clothes.hpp"

#include <QImage>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <string_view>

namespace {

using kobble::core::Kind;
using kobble::core::Mood;
using namespace kobble::render;

constexpr int framePixels = 224;

// The garments with the most painter calls: blossoms in staggered rows, herringbone marks,
// a clipped pleated skirt.
constexpr std::array<std::string_view, 4> densest{"kimono", "tweed", "pleatedskirt", "pajamas"};

// One dressed sprite frame: the sitting pet, its face, a body garment clipped to its fit, and a
// butterfly and a daisy worn as accessories.
void drawDressedFrame(QImage& image, Kind kind, std::string_view garment) {
    image.fill(Qt::transparent);
    QPainter qp(&image);
    qp.scale(framePixels / 140.0, framePixels / 140.0);
    qp.translate(10, 10);
    const Painter painter(qp);
    const RigPalette palette(kind, Fur::defaults(kind));
    Rig::sitBody(kind, painter, palette);
    Rig::eyes(Mood::neutral, painter, palette);
    Rig::mouth(Mood::neutral, painter, palette);
    Clothes::draw(garment, RGB::fromHex("#3D7BE5"), kind, painter, palette);
    Clothes::butterfly(painter, 78, 26, 1, RGB::fromHex("#F28B82"), palette.ink);
    Clothes::daisy(painter, 44, 30, 1, Clothes::white, palette.ink);
}

// The otter has the most cut-outs (head, feet and paws), so its clip costs most.
void DressedPetFrame(benchmark::State& state) {
    const std::string_view garment = densest[static_cast<std::size_t>(state.range(0))];
    QImage image(framePixels, framePixels, QImage::Format_ARGB32_Premultiplied);
    drawDressedFrame(image, Kind::otter, garment); // warms the path cache
    for (auto _ : state) {
        drawDressedFrame(image, Kind::otter, garment);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::string(garment) + " on the otter, target < 3 ms");
}
BENCHMARK(DressedPetFrame)->DenseRange(0, static_cast<int>(densest.size()) - 1)->Unit(benchmark::kMicrosecond);

} // namespace
