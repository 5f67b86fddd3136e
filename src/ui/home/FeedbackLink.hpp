#pragma once

#include <QUrl>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::ui {

// The kinds of feedback the home page's footer offers, in the order of its buttons.
enum class FeedbackLink { bug, feature, general };

inline constexpr std::array allFeedbackLinks{FeedbackLink::bug, FeedbackLink::feature, FeedbackLink::general};

std::string feedbackTitle(FeedbackLink link);
// Our feedback page for this kind, with the version ("0.1 (7)") in its query; none for a domain
// that is a placeholder ("example" anywhere in it) or that makes no address.
std::optional<QUrl> feedbackUrl(FeedbackLink link, std::string_view domain, std::string_view version,
                                std::string_view build);

} // namespace kobble::ui
