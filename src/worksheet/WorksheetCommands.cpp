/*
 * Wires the two sheet exports and the stroke-picture toggle into the frame, and holds the checks
 * that all annotated-list exports share. An export first checks that no job or converting export
 * still uses the app's item lists. It then checks that the annotated pane is filled and settled,
 * overwrites the lists from it and hands the study mode and job kind to the pipeline.
 */
#include "worksheet/WorksheetCommands.h"

#include <memory>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/PinyinCommands.h"
#include "text/Encoding.h"
#include "text/ReadingSettlement.h"
#include "text/ToneChange.h"
#include "worksheet/AnnotatedList.h"
#include "worksheet/ExportPipeline.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/MarkFlags.h"
#include "worksheet/SheetDocuments.h"
#include "worksheet/SheetJobs.h"

namespace szt {
namespace {

void ExportSheet(CMainFrame& frame, ExportPipeline& pipeline, int studyMode, int jobKind, bool withMarks) {
    // ListsFree comes first: the lists are overwritten below, and AnnotatedListReady may itself
    // run the pinyin command.
    if (!ListsFree(frame) || !AnnotatedListReady(frame)) return;
    CKadoHanZiApp& app = frame.App();
    const PlatformServices& s = frame.Services();
    ItemLists lists = ExportItemLists(app, s.worksheetAnnotated->GetText());
    app.CharacterList = std::move(lists.characters);
    app.PinyinList = std::move(lists.pinyins);
    // The two sheets print running text: 一 and 不 as it is read.
    if (app.ToneChange) ApplyToneChanges(app.CharacterList, app.PinyinList, PinyinSourcesOf(app));
    // Only the 看拼音写汉字 sheet passes withMarks, taking the marks pane and the lesson text into
    // MarkFlags.
    if (withMarks) {
        app.MarkedItems = ReadMarkedItems(s.worksheetMarks->GetText());
        app.MarkFlags = BuildMarkFlags(s.worksheetLesson->GetText(), app.MarkedItems, ItemPredicates(app.Lists),
                                       app.Lists.PunctuationMarks);
    }
    pipeline.StartExport(studyMode, jobKind);
}

}  // namespace

ItemLists ExportItemLists(CKadoHanZiApp& app, std::string_view annotatedList) {
    // Suggestions are taken only when some reading is still unsettled.
    if (app.IgnoreTakesFirstReading || !HasUnsettledReadings(annotatedList)) return ParseAnnotatedList(annotatedList);
    return ParseAnnotatedList(AcceptSuggestions(annotatedList, app.Suggester()));
}

bool ListsFree(CMainFrame& frame) {
    // An export still converting makes its answer sheet from the lists afterwards.
    if (!frame.App().JobRunning() && !frame.App().ExportConverting) return true;
    frame.App().PostNotice(1, Utf8ToGbk("请等待当前任务完成后再试！"), 3);
    return false;
}

bool AnnotatedListReady(CMainFrame& frame) {
    CKadoHanZiApp& app = frame.App();
    TextBox& annotated = *frame.Services().worksheetAnnotated;
    const std::string text = annotated.GetText();
    if (text.empty()) {
        // The export stops here; the user runs it again once the pane is filled.
        frame.OnCommand(CommandIds::ID_GETPINYIN_FROMHANZI);
        return false;
    }
    if (HasUnsettledReadings(text) && !app.IgnorePolyphones) {
        HighlightInAnnotatedList(annotated, "*");
        app.PostNotice(1, Utf8ToGbk("请确定多音字的读音！"), 5);
        return false;
    }
    return true;
}

ExportPipeline& RegisterWorksheetCommands(CMainFrame& frame) {
    // The shared_ptr is copied into the closing callback and the two export handlers, which keeps
    // the returned reference valid while they exist.
    auto pipeline = std::make_shared<ExportPipeline>(frame);
    pipeline->Install();
    // The desktop program ends its process without unwinding: the broker and its folder must
    // go before that.
    frame.OnClosing([pipeline] { pipeline->Browser().End(); });
    AddSheetDocuments(pipeline->Documents());
    RegisterSheetJobs(frame.App());
    frame.SetCommandHandler(CommandIds::ID_PYHZ_MODE, [&frame, pipeline] {
        ExportSheet(frame, *pipeline, StudyModes::LookPinyinExport, JobKinds::LookPinyin, true);
    });
    frame.SetCommandHandler(CommandIds::ID_PINYIN_MODE, [&frame, pipeline] {
        ExportSheet(frame, *pipeline, StudyModes::LookCharacterExport, JobKinds::LookCharacter, false);
    });
    frame.SetCommandHandler(CommandIds::ID_USE_HANZI_BIHUA, [&frame] {
        CKadoHanZiApp& app = frame.App();
        // Flips the setting and keeps the ribbon check in step with it.
        app.UseStrokePictures = !app.UseStrokePictures;
        frame.Ribbon().SetChecked(CommandIds::ID_USE_HANZI_BIHUA, app.UseStrokePictures);
    });
    return *pipeline;
}

}  // namespace szt
