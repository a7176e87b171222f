#pragma once
/// An embedded page on QtWebEngine. Every navigation the page asks for passes the
/// before-navigate handler first; a cancelled one leaves the page as it is.
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "platform/BrowserHost.h"

namespace szt {

/// The page of a browser host: asks the host's handler before any navigation.
class InterceptingPage : public QWebEnginePage {
public:
    InterceptingPage(QWebEngineProfile* profile, QObject* parent);
    std::function<bool(const QUrl&)> beforeNavigate;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

class QtBrowserHost : public BrowserHost {
public:
    /// The view belongs to its Qt parent; this adapter must not outlive it.
    explicit QtBrowserHost(QWebEngineView* view);
    void Navigate(const std::string& gbkAddress) override;
    void RunScript(const std::string& gbkScript) override;
    void GoBack() override { view_->back(); }
    void GoForward() override { view_->forward(); }
    void Refresh() override { view_->reload(); }
    void OnBeforeNavigate(std::function<bool(const std::string&)> handler) override { before_ = std::move(handler); }
    void OnPageComplete(std::function<void(const std::string&)> handler) override { complete_ = std::move(handler); }

    int ViewWidth() const override { return view_->width(); }
    QWebEngineView* View() const { return view_; }

private:
    QWebEngineView* view_;
    std::function<bool(const std::string&)> before_;
    std::function<void(const std::string&)> complete_;
};

}  // namespace szt
