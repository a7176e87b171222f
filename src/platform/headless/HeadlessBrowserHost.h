#pragma once
/// A browser without an engine: keeps its history and the scripts it was asked to run;
/// `Click` plays a link click through the before-navigate handler as a real page would.
#include <functional>
#include <string>
#include <vector>

#include "platform/BrowserHost.h"

namespace szt {

class HeadlessBrowserHost : public BrowserHost {
public:
    void Navigate(const std::string& address) override;
    void RunScript(const std::string& script) override { scripts.push_back(script); }
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void OnBeforeNavigate(std::function<bool(const std::string&)> handler) override { before_ = std::move(handler); }
    void OnPageComplete(std::function<void(const std::string&)> handler) override { complete_ = std::move(handler); }

    /// A click on a link in the shown page.
    void Click(const std::string& address);
    /// The shown address; empty before the first navigation.
    std::string Current() const { return position_ < history_.size() ? history_[position_] : std::string(); }

    std::vector<std::string> scripts;
    int refreshes = 0;

private:
    void Load(const std::string& address);
    std::vector<std::string> history_;
    size_t position_ = 0;
    std::function<bool(const std::string&)> before_;
    std::function<void(const std::string&)> complete_;
};

}  // namespace szt
