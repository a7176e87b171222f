#include "platform/qt/QtBrowserHost.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "platform/qt/QtText.h"

namespace szt {

InterceptingPage::InterceptingPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    // Without this, a script-driven click on "clickanswer:3" never reaches
    // acceptNavigationRequest.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
}

bool InterceptingPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (beforeNavigate && beforeNavigate(url)) return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QtBrowserHost::QtBrowserHost(QWebEngineView* view) : view_(view) {
    auto* page = new InterceptingPage(QWebEngineProfile::defaultProfile(), view_);
    page->beforeNavigate = [this](const QUrl& url) {
        return before_ && before_(ToGbk(url.toDisplayString()));
    };
    view_->setPage(page);
    // A cancelled link reports a failed load; that is not a page.
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
        // A local page is reported by the path it was shown from, so that handlers can
        // compare it with the path they navigated to.
        const QUrl url = view_->url();
        if (ok && complete_) complete_(ToGbk(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString()));
    });
}

void QtBrowserHost::Navigate(const std::string& gbkAddress) {
    const QString address = FromGbk(gbkAddress);
    const QUrl url = address.startsWith('/') ? QUrl::fromLocalFile(address) : QUrl(address);
    view_->load(url);
}

void QtBrowserHost::RunScript(const std::string& gbkScript) { view_->page()->runJavaScript(FromGbk(gbkScript)); }

}  // namespace szt
