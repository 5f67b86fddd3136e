#include "platform/signals/web/WebOptionReaders.hpp"

#include "platform/signals/web/FollowedFeedParser.hpp"
#include "platform/signals/web/SiteTargetParser.hpp"

namespace kobble::platform {

app::OptionReaders webOptionReaders() {
    return {
        .siteTargets = [](const std::string& text) { return SiteTargetParser::parse(QString::fromStdString(text)).targets; },
        .followedFeeds =
            [](const std::string& text) { return FollowedFeedParser::parse(QString::fromStdString(text)).feeds; },
    };
}

} // namespace kobble::platform
