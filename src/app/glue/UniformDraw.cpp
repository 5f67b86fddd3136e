#include "app/glue/UniformDraw.hpp"

#include <algorithm>
#include <random>

namespace kobble::app {

namespace {
double systemDraw() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}
} // namespace

UniformDraw::UniformDraw(Source source) : source_(source ? std::move(source) : Source(&systemDraw)) {}

std::size_t UniformDraw::pick(std::size_t count) const {
    return std::min(count - 1, static_cast<std::size_t>(source_() * static_cast<double>(count)));
}

} // namespace kobble::app
