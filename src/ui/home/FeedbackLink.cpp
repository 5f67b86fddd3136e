#include "ui/home/FeedbackLink.hpp"

#include "content/text/Localization.hpp"

#include <QUrlQuery>

namespace kobble::ui {

std::string feedbackTitle(FeedbackLink link) {
    switch (link) {
    case FeedbackLink::bug: return content::L("Report a bug");
    case FeedbackLink::feature: return content::L("Recommend a feature");
    case FeedbackLink::general: return content::L("Send feedback");
    }
    return {};
}

std::optional<QUrl> feedbackUrl(FeedbackLink link, std::string_view domain, std::string_view version,
                                std::string_view build) {
    if (domain.find("example") != std::string_view::npos) return std::nullopt;
    QUrl url(QStringLiteral("https://") + QString::fromUtf8(domain.data(), static_cast<qsizetype>(domain.size())) +
                 QStringLiteral("/feedback"),
             QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path() != QStringLiteral("/feedback")) return std::nullopt;
    const auto text = [](std::string_view part) {
        return part.empty() ? QStringLiteral("0") : QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    };
    const std::string_view kinds[] = {"bug", "feature", "general"};
    const std::string_view kind = kinds[static_cast<std::size_t>(link)];
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())));
    query.addQueryItem(QStringLiteral("v"), text(version) + QStringLiteral(" (") + text(build) + QStringLiteral(")"));
    url.setQuery(query);
    return url;
}

} // namespace kobble::ui
