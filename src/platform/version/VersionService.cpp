#include "platform/version/VersionService.hpp"

#include "platform/launch/ServiceAddress.hpp"
#include "platform/version/UserDefaults.hpp"
#include "versiongate/StatusBody.hpp"

#include <QCoreApplication>
#include <QThreadPool>
#include <utility>

namespace kobble::platform {

namespace {

using Gate = versiongate::VersionGate;
using Done = std::function<void(app::VersionVerdict)>;

std::string orZero(std::string text) {
    return text.empty() ? std::string("0") : text;
}

// Reading and verifying the documents takes milliseconds, so it runs on a worker; the main thread,
// which keeps the defaults, copies the kept bodies before and stores the decision after. A
// decision weighed against bodies another check has replaced meanwhile is weighed again. `done`
// is called, and let go, on the main thread only, and not at all once the gate is gone.
void weighAndStore(const std::weak_ptr<Gate>& gate, std::optional<Gate::Answer> answer, Done done) {
    QCoreApplication* app = QCoreApplication::instance();
    const auto live = gate.lock();
    if (!app || !live) return;
    QThreadPool::globalInstance()->start(
        [app, gate, kept = live->keptBodies(), answer = std::move(answer), done = std::move(done)]() mutable {
            std::optional<Gate::Decision> decision;
            if (const auto weighing = gate.lock()) decision = weighing->weigh(kept, std::move(answer));
            QMetaObject::invokeMethod(
                app,
                [gate, decision = std::move(decision), done = std::move(done)]() mutable {
                    const auto live = gate.lock();
                    if (!live || !decision) return;
                    if (auto verdict = live->store(*decision)) {
                        done(std::move(*verdict));
                    } else {
                        weighAndStore(gate, std::move(decision->answer), std::move(done));
                    }
                },
                Qt::QueuedConnection);
        });
}

} // namespace

VersionService::Settings VersionService::settings(const content::AppConfig& config, std::string version,
                                                  std::string build) {
    Settings settings{.publicKey = config.packsKey(),
                      .version = orZero(std::move(version)),
                      .build = orZero(std::move(build))};
    // The status comes from the friends service itself; a placeholder domain marks a build
    // without a service, which never asks.
    const auto domain = config.domain();
    if (domain && domain->find("example") != std::string::npos) return settings;
    if (auto base = serviceAddress(config, content::AppConfig::friendsAPIKey)) {
        QString path = base->path();
        if (!path.endsWith('/')) path += '/';
        base->setPath(path + QLatin1String(policyPath.data(), static_cast<qsizetype>(policyPath.size())));
        settings.url = std::move(*base);
    }
    return settings;
}

VersionService::Settings VersionService::settingsForThisBuild(const content::AppConfig& config) {
    return settings(config, KOBBLE_VERSION, KOBBLE_BUILD);
}

QtHttpTransport::Options VersionService::statusOptions() {
    return {.bodyLimit = versiongate::maxBodyBytes,
            .timeoutMs = requestTimeoutMs,
            .idleTimeoutMs = idleTimeoutMs,
            .accept = "application/json"};
}

std::shared_ptr<VersionService>
VersionService::forThisProgram(const content::AppConfig& config,
                               const std::optional<std::filesystem::path>& configFolder) {
    std::shared_ptr<versiongate::Defaults> defaults;
    if (configFolder) {
        defaults = std::make_shared<UserDefaults>(*configFolder / UserDefaults::fileName);
    } else {
        defaults = std::make_shared<versiongate::MemoryDefaults>();
    }
    return std::make_shared<VersionService>(settingsForThisBuild(config), std::move(defaults),
                                            std::make_shared<QtHttpTransport>(statusOptions()));
}

VersionService::VersionService(Settings settings, std::shared_ptr<versiongate::Defaults> defaults,
                               std::shared_ptr<HttpTransport> http)
    : settings_(std::move(settings)), defaults_(std::move(defaults)),
      gate_(std::make_shared<versiongate::VersionGate>(settings_.publicKey, settings_.version,
                                                       settings_.build, *defaults_)),
      http_(std::move(http)) {}

VersionService::~VersionService() = default;

void VersionService::check(std::function<void(app::VersionVerdict)> done) {
    if (!asks()) {
        done(app::VersionVerdict::allowed());
        return;
    }
    const auto url = settings_.url->toString(QUrl::FullyEncoded).toStdString();
    http_->get(url, [gate = std::weak_ptr(gate_),
                     done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) mutable {
        // No answer, or one larger than a status may be: the kept policy answers.
        std::optional<Gate::Answer> answer;
        if (reply) answer = Gate::Answer{reply->status, std::move(reply->body)};
        weighAndStore(gate, std::move(answer), std::move(done));
    });
}

} // namespace kobble::platform
