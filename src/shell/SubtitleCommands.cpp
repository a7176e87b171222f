/*
 * Binds the desktop-subtitle commands to the subtitle window and the ribbon: a show toggle, three
 * exclusive language modes, a colour, and a reset to defaults. The mode lives in a
 * SubtitleSettings held by shared_ptr. The mode and reset handlers each hold a copy of that
 * pointer, so the returned reference stays valid while the frame keeps those handlers. SetMode
 * keeps the three mode check buttons in step with the stored mode.
 */
#include "shell/SubtitleCommands.h"

#include <memory>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopFrame.h"
#include "text/Encoding.h"

namespace szt {
namespace {

struct ModeCommand {
    int id;
    const char* mode;
};
constexpr ModeCommand kModes[] = {{CommandIds::ID_LYRICS_ENGCHN, "EngChn"},
                                  {CommandIds::ID_LYRICS_ENG, "Eng"},
                                  {CommandIds::ID_LYRICS_CHN, "Chn"}};

// One mode button ends checked when the mode matches an entry of kModes; a mode that matches none
// leaves all three unchecked.
void SetMode(CMainFrame& frame, SubtitleSettings& settings, const std::string& mode) {
    settings.mode = mode;
    for (const ModeCommand& m : kModes) frame.Ribbon().SetChecked(m.id, mode == m.mode);
}

}  // namespace

const SubtitleSettings& RegisterSubtitleCommands(CMainFrame& frame) {
    auto settings = std::make_shared<SubtitleSettings>();
    SubtitleWindow& window = *frame.Services().subtitle;
    // Checks the EngChn button at registration so the ribbon agrees with the initial settings.
    SetMode(frame, *settings, settings->mode);
    frame.SetCommandHandler(DesktopIds::ID_LYRICS, [&frame, &window] {
        // The ribbon's check state is the only record of visibility: the handler flips it and
        // pushes the new value to the window.
        const bool shown = !frame.Ribbon().IsChecked(DesktopIds::ID_LYRICS);
        frame.Ribbon().SetChecked(DesktopIds::ID_LYRICS, shown);
        window.SetSubtitlesShown(shown);
    });
    for (const ModeCommand& m : kModes)
        frame.SetCommandHandler(m.id, [&frame, settings, mode = std::string(m.mode)] { SetMode(frame, *settings, mode); });
    frame.SetCommandHandler(CommandIds::ID_LYRICS_FONTCOLOR, [&frame, &window] {
        window.SetSubtitleColor(frame.Ribbon().Color(CommandIds::ID_LYRICS_FONTCOLOR));
    });
    frame.SetCommandHandler(CommandIds::ID_LYLIC_DEFAULT, [&frame, &window, settings] {
        SetMode(frame, *settings, "EngChn");
        // 0x1299FF as a Windows colour value: red FF, green 99, blue 12.
        const Rgb orange{0xFF, 0x99, 0x12};
        // The ribbon colour is reset as well, so a later colour command sends orange rather than
        // the user's earlier pick.
        frame.Ribbon().SetColor(CommandIds::ID_LYRICS_FONTCOLOR, orange);
        window.SetSubtitleFont(Utf8ToGbk("楷体"), 60, false);
        window.SetSubtitleColor(orange);
    });
    // The frame owns its handlers, and each holds the settings.
    return *settings;
}

}  // namespace szt
