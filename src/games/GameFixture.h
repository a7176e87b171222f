#pragma once
/// A program folder with a few words, chains and components, a headless platform and a main
/// frame with the game module installed, its board 8 cells of 50 pixels wide and 2 rows high.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CKadoHanZiApp.h"
#include "games/CHanZiGameDlg.h"
#include "games/GameModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        const std::vector<std::string> words = {"春天", "春风", "大风", "风车", "天空", "大人", "车轮"};
        f.WriteLines("AppData/Common/HanZiSelectedCiZu.data", words);
        std::vector<std::vector<std::string>> phrases;
        for (const auto& w : words) phrases.push_back({w, "", ""});
        std::filesystem::remove(f.Abs("AppData/Common/HanZiCiZu.data"));
        f.WritePhraseStore(phrases);
        f.WriteLines("AppData/Common/HanZiJieLong2.data", {"春天", "天空", "空气", "***", "风车"});
        f.WriteLines("AppData/Common/HanZiForm.data", {"明", "日,月", "[1-4][5-8]", "从", "人,人", "[1-2][3-4]"});
        f.WriteLines("AppData/Common/HanZiBasicCiZu.data", {"春", "春天"});
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        game = &RegisterGameModule(frame);
        game->OnResize(250 + 60 + 8 * 50, 100);
        frame.Start();
    }
    /// Runs the generator to its end and shows the board.
    void Generate() {
        app.WaitForJob();
        platform.timers.Advance(500);
    }
    void Click(int cell) { platform.gameBrowser.Click("clickhanzi:" + std::to_string(cell)); }
    std::string Notice() {
        platform.timers.Advance(100);
        return platform.subtitle.Text();
    }
    /// The first cell of the shown page, from `from` on, that holds `text` and is not in `taken`.
    int CellOf(const std::string& text, std::vector<int>& taken) {
        for (int i = game->PageBegin(); i < game->PageEnd(); ++i) {
            if (game->BoardCells[i] != text || std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
            taken.push_back(i);
            return i;
        }
        return -1;
    }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    CHanZiGameDlg* game = nullptr;
};

}  // namespace szt
