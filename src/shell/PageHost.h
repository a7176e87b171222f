#pragma once
/// A dialog's embedded page: shows pages, swaps images in the shown page, and turns clicks on
/// private links into program actions. A link whose address starts with one of the host's
/// prefixes is cancelled, so the page stays, and its handler gets the full address (it strips
/// the prefix itself); every other address navigates normally.
///
///   PageHost test(browser, {LinkPrefixes::kAnswer}, [&](const std::string& a) { RecordAnswer(a); });
///   test.ShowPage(paths.Get(PathId::TestQuestionPage));
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BrowserHost.h"

namespace szt {

namespace LinkPrefixes {
inline constexpr std::string_view kHanZi = "clickhanzi:";
inline constexpr std::string_view kBiHua = "clickbihua:";
inline constexpr std::string_view kCommonPart = "clickcommonpart:";
inline constexpr std::string_view kAnswer = "clickanswer:";
}  // namespace LinkPrefixes

/// The script that swaps one image; both values are escaped for a quoted script string.
std::string PageImageScript(std::string_view elementId, std::string_view imagePath);

/// True when `address` starts with one of `prefixes` at position 0.
bool IsPrivateLink(std::string_view address, const std::vector<std::string_view>& prefixes);

class PageHost {
public:
    using LinkHandler = std::function<void(const std::string& gbkAddress)>;

    /// A host without prefixes navigates every address.
    PageHost(BrowserHost& browser, std::vector<std::string_view> prefixes = {}, LinkHandler onLink = {});
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    void ShowPage(const std::string& gbkPathOrAddress) { browser_.Navigate(gbkPathOrAddress); }
    void SetPageImage(std::string_view elementId, std::string_view imagePath);
    void OnPageComplete(std::function<void(const std::string&)> handler) { browser_.OnPageComplete(std::move(handler)); }
    BrowserHost& Browser() { return browser_; }

private:
    bool OnBeforeNavigate(const std::string& address);

    BrowserHost& browser_;
    std::vector<std::string_view> prefixes_;
    LinkHandler onLink_;
};

}  // namespace szt
