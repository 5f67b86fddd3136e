#include "render/Fur.hpp"
#include "render/Painter.hpp"
#include "render/Rig.hpp"
#include "render/RigPalette.hpp"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using kobble::core::Kind;
using kobble::core::Mood;
using namespace kobble::render;

constexpr int framePixels = 224;

// One sprite frame of a sitting pet as the stage draws it: clear the bitmap, place the art space in
// the 140-unit canvas, build the palette, draw the body and the face.
void drawFrame(QImage& image, Kind kind, Mood mood) {
    image.fill(Qt::transparent);
    QPainter qp(&image);
    qp.scale(framePixels / 140.0, framePixels / 140.0);
    qp.translate(10, 10);
    const Painter painter(qp);
    const RigPalette palette(kind, Fur::defaults(kind));
    Rig::sitBody(kind, painter, palette);
    Rig::eyes(mood, painter, palette);
    Rig::mouth(mood, painter, palette);
}

// Per kind: the raccoon (17 layers) and the hedgehog (rebuilt quill text) are the costliest.
void RigPetFrame(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    QImage image(framePixels, framePixels, QImage::Format_ARGB32_Premultiplied);
    drawFrame(image, kind, Mood::neutral); // warms the path cache
    for (auto _ : state) {
        drawFrame(image, kind, Mood::neutral);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::string(kobble::core::enumId(kind)));
}
BENCHMARK(RigPetFrame)->DenseRange(0, 17)->Unit(benchmark::kMicrosecond);

// Every kind in every mood in turn, as a household of pets would be drawn.
void RigPetFrameMixed(benchmark::State& state) {
    QImage image(framePixels, framePixels, QImage::Format_ARGB32_Premultiplied);
    const auto kinds = kobble::core::allCases<Kind>();
    const auto moods = kobble::core::allCases<Mood>();
    std::size_t i = 0;
    for (auto _ : state) {
        drawFrame(image, kinds[i % kinds.size()], moods[(i / kinds.size()) % moods.size()]);
        benchmark::DoNotOptimize(image.constBits());
        ++i;
    }
}
BENCHMARK(RigPetFrameMixed)->Unit(benchmark::kMicrosecond);

// A shape text the rigs have drawn before: one locked lookup.
void RigPathCacheHit(benchmark::State& state) {
    constexpr std::string_view torso = "M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z";
    PathCache& cache = Painter::cache();
    cache.path(torso);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.path(torso));
}
BENCHMARK(RigPathCacheHit);

} // namespace
