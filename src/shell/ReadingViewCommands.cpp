/*
 * Binds the reading view's size, colour and default commands and its paste hook. Each handler
 * writes app.Display along with the view. ReadingFormatOf turns those stored points and Windows
 * colour values into the view's twips and Rgb.
 */
#include "shell/ReadingViewCommands.h"

#include "app/CKadoHanZiApp.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/ReadingFontSize.h"
#include "text/Encoding.h"

namespace szt {
namespace {

void OnFontSize(CMainFrame& frame, ReadingView& view) {
    CKadoHanZiApp& app = frame.App();
    const int twips = ParseFontSizeTwips(frame.Ribbon().ComboText(CommandIds::ID_FONT_FONTSIZE));
    // An empty combo is ignored and posts no notice.
    if (twips == kNoFontSize) return;
    if (!IsFontSizeAccepted(twips)) {
        // A rejected size puts the view's current size back into the combo, so a view at 800 twips
        // shows "40" again.
        frame.Ribbon().SetComboText(CommandIds::ID_FONT_FONTSIZE, FontSizeText(view.TextSizeTwips()));
        app.PostNotice(1, "The number must be between 1 and 1638.", 5);
        return;
    }
    // Points are stored truncated: "2.5" gives the view 50 twips but sets fontSize to 2.
    app.Display.fontSize = twips / 20;
    view.SetTextSize(twips);
}

}  // namespace

ReadingFormat ReadingFormatOf(const DisplaySettings& display) {
    ReadingFormat f;
    f.faceGbk = display.fontFace;
    // Points become twips: the default 32 gives 640.
    f.sizeTwips = display.fontSize * 20;
    f.text = FromColorRef(display.textColor);
    f.background = FromColorRef(display.backColor);
    return f;
}

void RegisterReadingViewCommands(CMainFrame& frame) {
    ReadingView& view = *frame.Services().readingView;
    CKadoHanZiApp& app = frame.App();
    frame.SetCommandHandler(CommandIds::ID_FONT_FONTSIZE, [&frame, &view] { OnFontSize(frame, view); });
    frame.SetCommandHandler(CommandIds::ID_FONT_COLOR, [&frame, &app, &view] {
        const Rgb color = frame.Ribbon().Color(CommandIds::ID_FONT_COLOR);
        app.Display.textColor = ToColorRef(color);
        view.SetTextColor(color);
    });
    frame.SetCommandHandler(CommandIds::ID_BACK_COLOR, [&frame, &app, &view] {
        const Rgb color = frame.Ribbon().Color(CommandIds::ID_BACK_COLOR);
        app.Display.backColor = ToColorRef(color);
        view.SetBackground(color);
    });
    frame.SetCommandHandler(CommandIds::ID_UI_DEFAULT, [&frame, &app, &view] {
        app.Display.fontSize = 32;
        app.Display.textColor = 0xDCDCDC;
        app.Display.backColor = 0x535353;
        app.Display.fontFace = Utf8ToGbk("楷体");
        frame.Ribbon().SetComboText(CommandIds::ID_FONT_FONTSIZE, "32");
        view.ApplyDefaultFormat(ReadingFormatOf(app.Display));
    });
    // The paste uses app.Display as it stands at that moment, so earlier colour or size commands
    // carry over to the pasted text.
    view.OnPasted([&app, &view] { view.ApplyDefaultFormat(ReadingFormatOf(app.Display)); });
}

}  // namespace szt
