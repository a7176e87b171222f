#pragma once
/// The desktop services without a window: they record what the core asked for, so the
/// start-up, pane and close behaviour can be tested without Qt.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DesktopServices.h"

namespace szt {

class HeadlessFrameWindow : public FrameWindow {
public:
    void Maximize() override { maximized = true; }
    void Hide() override { visible = false; }
    void ShowStatusBar() override { statusBarShown = true; }
    void PrepareReadingView(int margin) override { readingMargin = margin; }
    // The set holds exactly the categories currently shown.
    void SetCategoryVisible(int index, bool shown) override {
        if (shown) visibleCategories.insert(index);
        else visibleCategories.erase(index);
    }
    void ApplyLook(int value) override { look = value; }
    void SetToolbarShown(bool shown) override { toolbarShown = shown; }
    void ShowAbout() override { ++aboutShown; }
    // The screen is always 1920 by 1080.
    int ScreenWidth() const override { return 1920; }
    int ScreenHeight() const override { return 1080; }
    // Only records the code; -1 means EndProcess was never called.
    void EndProcess(int code) override { exitCode = code; }

    bool maximized = false, visible = true, statusBarShown = false, toolbarShown = true;
    int readingMargin = 0, look = 0, aboutShown = 0, exitCode = -1;
    std::set<int> visibleCategories;
};

class HeadlessPaneHost : public PaneHost {
public:
    void ShowPane(int mode) override { shown.insert(mode); }
    // Every call is counted, even when no pane was shown.
    void HideAllPanes() override {
        shown.clear();
        ++hideCount;
    }
    void SetDockWidth(int pixels) override { dockWidth = pixels; }
    bool IsPaneShown(int mode) const override { return shown.count(mode) != 0; }

    std::set<int> shown;
    int hideCount = 0, dockWidth = 0;
};

class MemorySettingsStore : public SettingsStore {
public:
    // An unknown key returns the fallback without storing it.
    int GetInt(const std::string& key, int fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }

    std::map<std::string, int> values;
};

class HeadlessShellServices : public ShellServices {
public:
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    bool InstallFont(const std::string& path) override;
    // The third argument is ignored; each shortcut is recorded as "title|program".
    bool CreateDesktopShortcut(const std::string& title, const std::string& program, const std::string&) override {
        shortcuts.push_back(title + "|" + program);
        return true;
    }

    std::vector<std::string> opened, fonts, shortcuts;
};

struct HeadlessDesktop {
    // The pointers refer to this struct's own members, so they stay valid only while this object
    // lives at the same address.
    DesktopServices Services() { return {&window, &panes, &settings, &shell}; }

    HeadlessFrameWindow window;
    HeadlessPaneHost panes;
    MemorySettingsStore settings;
    HeadlessShellServices shell;
};

}  // namespace szt
