/*
 * Installs the live projects on a running stage and collects the reports they send into vectors,
 * in order of arrival, for tests to inspect after advancing the clock.
 */
#pragma once

#include "stage/fixtures/WorldFixture.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <vector>

namespace kobble::stage::test {

// A running world with window projects installed, noting what the projects report.
struct ProjectsFixture : WorldFixture {
    StageProjectsLive projects{parts()};
    std::vector<report::ProjectFinished> finished;
    std::vector<report::ProjectVisited> visited;
    std::vector<report::WindowDefended> defended;
    std::vector<report::ProjectDefended> projectDefences;
    std::vector<int> counts;
    // Declared last and so destroyed first, before the vectors that the handlers write to. The
    // handlers capture `this`, so a fixture has to stay where it was built.
    std::vector<Hearing> hearings;

    ProjectsFixture() {
        stageHooks.install(projects);
        hearings.push_back(stage.reports.on<report::ProjectFinished>([this](const auto& r) { finished.push_back(r); }));
        hearings.push_back(stage.reports.on<report::ProjectVisited>([this](const auto& r) { visited.push_back(r); }));
        hearings.push_back(stage.reports.on<report::WindowDefended>([this](const auto& r) { defended.push_back(r); }));
        hearings.push_back(
            stage.reports.on<report::ProjectDefended>([this](const auto& r) { projectDefences.push_back(r); }));
        hearings.push_back(
            stage.reports.on<report::ProjectsChanged>([this](const auto& r) { counts.push_back(r.remaining); }));
    }
    double s() const { return stage.pointSize(); }
    // Needs at least one project, since it reads the first entry without a check. With several it
    // gives the first by id.
    const ProjectRun& only() const { return projects.runs().begin()->second; }
};

} // namespace kobble::stage::test
