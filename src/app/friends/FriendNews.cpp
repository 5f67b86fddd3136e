#include "app/friends/FriendNews.hpp"

#include "friends/live/FriendRequests.hpp"

namespace kobble::app {

FriendNews::FriendNews(Teller tell) : tell_(std::move(tell)) {}

void FriendNews::listed(const std::vector<friends::Friend>& friends) {
    auto news = friends::FriendRequests::news(friends, knownRequests_);
    knownRequests_ = std::move(news.known);
    if (!news.fresh.empty() && tell_("friend.request", audio::VoiceCall::curious))
        knownRequests_->insert(news.fresh.begin(), news.fresh.end());

    auto confirmations = friends::FriendRequests::confirmations(friends, waitingOnThem_);
    waitingOnThem_ = std::move(confirmations.waiting);
    if (confirmations.fresh.empty() || !tell_("friend.confirmed", audio::VoiceCall::happy)) return;
    for (const std::string& id : confirmations.fresh)
        waitingOnThem_->erase(id);
}

} // namespace kobble::app
