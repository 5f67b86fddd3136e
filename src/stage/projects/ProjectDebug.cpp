#include "stage/projects/ProjectDebug.hpp"

#include "scene/graph/SceneRenderer.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/world/StageWorld.hpp"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kobble::stage {

namespace {

bool isReady(const PetActor& actor, core::Date now) {
    return !actor.hidden && actor.isAvailableForBehavior(now) && !actor.isHolding && !actor.isStationed &&
           !(actor.pet.simmer && actor.pet.simmer->isApart(now));
}

// A folder of ours: a real directory (not a link), owned by us, open to nobody else.
bool isOwnPrivateFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// What a pet is doing, in a word.
std::string_view modeName(const ActorMode& mode) {
    static constexpr std::array<std::string_view, std::variant_size_v<ActorMode::Variant>> names{
        "sitting",  "walking",  "hopping",  "napping",      "looking", "chasing",  "offscreen",
        "climbing", "swinging", "teetering", "edgeHanging", "dizzy",   "flying",   "idle",
        "falling",  "dragged",  "peeking",  "scripted",     "boxed",   "wallClimb"};
    return names[mode.index()];
}

} // namespace

ProjectDebug::ProjectDebug(StageController& controller, StageProjectsLive& projects, StageWorld& world,
                           StageHooks& hooks, StageClock& clock)
    : controller_(controller), projects_(projects), world_(world), hooks_(hooks), clock_(clock) {}

ProjectDebug::~ProjectDebug() = default;

bool ProjectDebug::isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

std::expected<std::filesystem::path, ProjectDebug::FrameError> ProjectDebug::privateFolder() {
    if (folder_ && isOwnPrivateFolder(*folder_)) return *folder_;
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return std::unexpected(FrameError::noFolder);
    std::string pattern = (base / "kobble-frames-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::unexpected(FrameError::noFolder); // made with mode 0700
    folder_ = pattern;
    return *folder_;
}

void ProjectDebug::startProject(const std::optional<std::string>& kind, bool fast) {
    const auto at = clock_.now();
    PetActor* builder = nullptr;
    for (const auto& [id, actor] : controller_.actors())
        if (isReady(*actor, at) && canJoinProject(*actor, at)) {
            builder = actor.get();
            break;
        }
    if (!builder)
        for (const auto& [id, actor] : controller_.actors())
            if (canJoinProject(*actor, at)) {
                builder = actor.get();
                break;
            }
    if (builder) {
        (void)projects_.startProject(*builder, kind, fast ? 0.7 : 5.5); // a refusal leaves its reason
        return;
    }
    std::vector<std::string> entries;
    for (const auto& [id, actor] : controller_.actors())
        entries.push_back(fmt::format("{} {}{}", actor->pet.name, modeName(actor->mode), actor->hidden ? " hidden" : ""));
    projects_.noteRefusal(fmt::format("no pet free to build: {}", fmt::join(entries, ", ")));
}

void ProjectDebug::claimWindow() {
    const auto at = clock_.now();
    for (const auto& [id, actor] : controller_.actors()) {
        const bool owns = std::ranges::any_of(projects_.claims(), [&](const auto& c) { return c.second.owner == id; });
        if (isReady(*actor, at) && !owns) {
            projects_.claimWindow(*actor);
            return;
        }
    }
}

void ProjectDebug::intrude(brain::WindowWelcome outcome) {
    if (projects_.claims().empty()) return;
    const auto& [window, claim] = *projects_.claims().begin();
    const auto& surfaces = controller_.surfaces();
    const auto top = std::ranges::find_if(surfaces, [&](const Surface& surface) {
        return surface.windowID == window && surface.kind == Surface::Kind::windowTop;
    });
    if (top == surfaces.end()) return;
    const auto at = clock_.now();
    PetActor* intruder = nullptr;
    for (const auto& [id, actor] : controller_.actors())
        if (id != claim.owner && isReady(*actor, at)) {
            intruder = actor.get();
            break;
        }
    if (!intruder) return;
    const double s = controller_.pointSize();
    const double m = 0.4 * s;
    const double x = top->width() > 2 * m
                         ? std::clamp(top->windowMinX.value_or(top->minX) + claim.offset + 2 * s, top->minX + m,
                                      top->maxX - m)
                         : top->minX + top->width() / 2;
    const core::Uuid pet = intruder->pet.id;
    std::weak_ptr<int> stage = controller_.lifetime();
    world_.go(*intruder, *top, x, std::nullopt, [this, stage, pet, outcome] {
        if (stage.expired()) return;
        if (PetActor* arrived = controller_.actor(pet)) projects_.checkWindowClaim(*arrived, outcome);
    });
}

std::optional<StagePoint> ProjectDebug::presentBelonging(std::string_view item, bool riding) {
    PetActor* pet = nullptr;
    for (const auto& [id, actor] : controller_.actors())
        if (!actor->hidden) {
            pet = actor.get();
            break;
        }
    StageBelongings& belongings = projects_.belongings();
    const auto* found = belongings.catalog() ? belongings.catalog()->item(item) : nullptr;
    if (!pet || !found) return std::nullopt;
    const BelongingProp prop{.item = std::string(item), .prop = found->prop, .how = found->how,
                             .color = found->color, .color2 = found->color2,
                             .condition = content::BelongingCondition::fine, .nitro = found->nitro.value_or(false)};
    for (const auto& [id, actor] : controller_.actors())
        if (actor.get() != pet) actor->sprite->setAlpha(0);
    pet->mode = mode::Scripted{};
    pet->arrive = nullptr;
    pet->facingLeft = false;
    if (pet->sprite->facingLeft()) {
        pet->sprite->setFacingLeft(false);
        pet->sprite->refresh();
    }
    pet->sprite->setAlpha(1);
    belongings.setBorrowed({});
    std::vector<core::Uuid> parked;
    for (const auto& [id, ride] : belongings.parked()) parked.push_back(id);
    for (const auto& id : parked) belongings.removeParked(id, false);
    belongings.stopMoving(*pet);
    belongings.applyBelonging(*pet, std::nullopt, BelongingMode::held);
    if (riding) {
        belongings.applyBelonging(*pet, prop, BelongingMode::riding);
        belongings.ridePose(*pet);
    } else {
        if (StageBelongings::isVehicle(prop))
            belongings.parkNear(*pet, prop, std::nullopt);
        else
            belongings.applyBelonging(*pet, prop, BelongingMode::parked);
        pet->setPose(core::Pose::sit, clock_.now());
    }
    controller_.attach(*pet);
    return StagePoint{pet->position, pet->display};
}

std::optional<StagePoint> ProjectDebug::sceneCenter() const {
    if (!hooks_.surprises().surpriseRunning()) return std::nullopt;
    if (const auto lead = hooks_.surprises().surpriseRolePet("a"))
        if (const PetActor* actor = controller_.actor(*lead)) return StagePoint{actor->position, actor->display};
    for (const auto& [id, actor] : controller_.actors())
        if (!actor->hidden) return StagePoint{actor->position, actor->display};
    return std::nullopt;
}

std::string ProjectDebug::status() const {
    const auto& runs = projects_.runs();
    const std::size_t claims = projects_.claims().size();
    if (runs.empty() && !projects_.projectRefusal().empty())
        return fmt::format("no build: {}, claims {}", projects_.projectRefusal(), claims);
    std::vector<std::string> entries;
    for (const auto& [id, run] : runs)
        entries.push_back(fmt::format("{} step {}{}", run.kind, run.step,
                                      run.wrecked   ? " wrecked"
                                      : run.visited ? " visited"
                                      : run.finished ? " done"
                                                     : ""));
    std::ranges::sort(entries);
    return fmt::format("builds {}{}{}, claims {}", runs.size(), entries.empty() ? "" : ": ", fmt::join(entries, ", "),
                       claims);
}

std::optional<QImage> ProjectDebug::frameImage(QPointF around, DisplayID display, double width,
                                               double height) const {
    const auto scene = controller_.scene(display);
    const auto& displays = controller_.displays();
    const auto info = std::ranges::find(displays, display, &DisplayInfo::id);
    if (!scene || info == displays.end()) return std::nullopt;
    scene::SceneRenderer renderer(2);
    QImage whole = renderer.blankImage(*scene);
    renderer.drawAll(*scene, whole);
    if (whole.isNull()) return std::nullopt;
    const double scale = whole.width() / info->frame.width();
    const double s = controller_.pointSize();
    const QPointF local = controller_.localPoint(around, display);
    const double bottom = std::max(0.0, controller_.localPoint({0, around.y() - 0.4 * s}, display).y());
    const double w = std::min(width * s, info->frame.width());
    const double h = std::min(height * s, info->frame.height() - bottom);
    const double left = std::max(0.0, std::min(local.x() - w / 2, info->frame.width() - w));
    const QRect crop = QRectF(scale * left, whole.height() - (bottom + h) * scale, scale * w, scale * h)
                           .toAlignedRect()
                           .intersected(whole.rect());
    if (crop.isEmpty()) return std::nullopt;
    QImage frame(crop.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor("#CFE8F5"));
    QPainter painter(&frame);
    painter.drawImage(QPoint(), whole, crop);
    painter.end();
    return frame;
}

std::expected<std::filesystem::path, ProjectDebug::FrameError>
ProjectDebug::renderFrame(std::string_view name, QPointF around, DisplayID display, std::string_view folder,
                          double width, double height) {
    if (!isPlainName(name) || !isPlainName(folder)) return std::unexpected(FrameError::badName);
    const auto image = frameImage(around, display, width, height);
    if (!image) return std::unexpected(FrameError::noImage);
    auto base = privateFolder();
    if (!base) return std::unexpected(base.error());
    const std::filesystem::path dir = *base / std::string(folder);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(FrameError::noFolder);
    if (!isOwnPrivateFolder(dir)) return std::unexpected(FrameError::noFolder);
    const std::filesystem::path file = dir / (std::string(name) + ".png");
    if (!image->save(QString::fromStdString(file.string()), "PNG")) return std::unexpected(FrameError::writeFailed);
    return file;
}

std::expected<std::filesystem::path, ProjectDebug::FrameError> ProjectDebug::renderProjectFrame(std::string_view name) {
    const ProjectRun* newest = nullptr;
    for (const auto& [id, run] : projects_.runs())
        if (!newest || run.started > newest->started) newest = &run;
    if (newest)
        if (const Surface* surface = controller_.surfaceByID(newest->surfaceID))
            return renderFrame(name, {newest->x, surface->y}, newest->display, "build-frames", 16, 5);
    for (const auto& [id, actor] : controller_.actors())
        if (!actor->hidden) return renderFrame(name, actor->position, actor->display, "build-frames", 16, 5);
    return std::unexpected(FrameError::noImage);
}

} // namespace kobble::stage
