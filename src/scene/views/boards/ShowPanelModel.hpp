#pragma once

#include "scene/views/kit/Observers.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {

struct ShowPanelOption {
    std::string id; // unique among the options shown at one time
    std::string label;
    friend bool operator==(const ShowPanelOption&, const ShowPanelOption&) = default;
};

struct ShowPanelScore {
    std::string id;
    std::string name;
    std::string value;
    bool leading = false;
    friend bool operator==(const ShowPanelScore&, const ShowPanelScore&) = default;
};

// What the show panel shows, as the show engine drives it: the question and its options, who
// picked what and which was right, the scores and how far the show has got.
class ShowPanelModel {
public:
    ShowPanelModel(std::string title, std::string accent) : title_(std::move(title)), accent_(std::move(accent)) {}

    const std::string& title() const { return title_; }
    const std::string& accent() const { return accent_; }
    const std::optional<std::string>& caption() const { return caption_; }
    const std::optional<std::string>& body() const { return body_; }
    const std::vector<ShowPanelOption>& options() const { return options_; }
    const std::optional<std::string>& picked() const { return picked_; }
    const std::optional<std::string>& right() const { return right_; }
    const std::vector<ShowPanelScore>& scores() const { return scores_; }
    double progress() const { return progress_; }
    const std::function<void(const std::string&)>& onPick() const { return onPick_; }
    const std::function<void()>& onStop() const { return onStop_; }

    void setTitle(std::string v) { observers_.assign(title_, std::move(v)); }
    void setCaption(std::optional<std::string> v) { observers_.assign(caption_, std::move(v)); }
    void setBody(std::optional<std::string> v) { observers_.assign(body_, std::move(v)); }
    void setOptions(std::vector<ShowPanelOption> v) { observers_.assign(options_, std::move(v)); }
    void setPicked(std::optional<std::string> v) { observers_.assign(picked_, std::move(v)); }
    void setRight(std::optional<std::string> v) { observers_.assign(right_, std::move(v)); }
    void setScores(std::vector<ShowPanelScore> v) { observers_.assign(scores_, std::move(v)); }
    void setProgress(double v) { observers_.assign(progress_, v); }
    // Actions cannot be compared: setting one always tells the views.
    void setOnPick(std::function<void(const std::string&)> action) {
        onPick_ = std::move(action);
        observers_.notify();
    }
    void setOnStop(std::function<void()> action) {
        onStop_ = std::move(action);
        observers_.notify();
    }

    Observers& observers() { return observers_; }

private:
    std::string title_;
    std::string accent_;
    std::optional<std::string> caption_;
    std::optional<std::string> body_;
    std::vector<ShowPanelOption> options_;
    std::optional<std::string> picked_;
    std::optional<std::string> right_;
    std::vector<ShowPanelScore> scores_;
    double progress_ = 0;
    std::function<void(const std::string&)> onPick_;
    std::function<void()> onStop_;
    Observers observers_;
};

} // namespace kobble::scene
