#pragma once

#include "platform/launch/ContentLocation.hpp"

#include <QStringList>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

namespace kobble::app {
struct StoredHousehold;
}

namespace kobble::render {
class Theme;
}

namespace kobble {

class Composition;
class ProgramStage;
struct ServiceParts;

// Kobble's start and its whole: one instance per data folder and session, the content and the
// desktop it runs with, and the program put together from them (launch/Composition.hpp). Built
// inside a running QGuiApplication, what it reads begun before it. Kept this small so the entry
// point compiles without the modules it puts together.
class Program {
public:
    // What is begun before the Qt application is made, so that it overlaps the connection to the
    // display: the data folder's lock and, once it is held, the reads of the content and of the
    // household.
    struct Start;
    [[nodiscard]] static std::shared_ptr<Start> begin();

    // Runs Kobble from what `begin` began until it is asked to quit; the process's exit status. A
    // second launch hands its arguments to the running one and leaves.
    static int run(std::shared_ptr<Start> start);

    // `storedHousehold` hands over the household, read on another thread while the desktop was set up;
    // `seed` is the run's one seed of the app's draws, which the stage was opened with too.
    Program(platform::LoadedContent content, ServiceParts service, std::unique_ptr<render::Theme> theme,
            std::unique_ptr<ProgramStage> stage, std::function<app::StoredHousehold()> storedHousehold,
            std::uint64_t seed);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens what a second launch asked for: a screen by its link, else the panel; refused with a
    // sentence when the panel cannot open.
    std::expected<void, std::string> open(const QStringList& arguments);
    int exec();
    // The user asked to start again (in another language, say) once this program has closed.
    bool relaunching() const;

private:
    std::unique_ptr<Composition> composed_;
};

} // namespace kobble
