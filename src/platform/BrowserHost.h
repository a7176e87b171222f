#pragma once
/// An embedded HTML view. Addresses and scripts cross as GBK text; the host converts at its
/// boundary. Navigations the page starts itself (a click on a link, a script) are offered to
/// the before-navigate handler first; returning true cancels them and the page stays.
#include <functional>
#include <string>

namespace szt {

class BrowserHost {
public:
    virtual ~BrowserHost() = default;
    /// A local file path or a web address.
    virtual void Navigate(const std::string& gbkAddress) = 0;
    /// Runs a script in the shown page; its result and failures are ignored.
    virtual void RunScript(const std::string& gbkScript) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void OnBeforeNavigate(std::function<bool(const std::string& gbkAddress)> handler) = 0;
    /// Called when a page has finished loading (not for cancelled navigations), with a local
    /// page's file path or else the web address.
    virtual void OnPageComplete(std::function<void(const std::string& gbkAddress)> handler) = 0;
    /// The width of the view in pixels, which pages size their cells from; 0 when the host
    /// has no view.
    virtual int ViewWidth() const { return 0; }
};

}  // namespace szt
