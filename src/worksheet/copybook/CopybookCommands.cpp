#include "worksheet/copybook/CopybookCommands.h"

#include <memory>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/PinyinCommands.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/Trim.h"
#include "worksheet/AnnotatedList.h"
#include "worksheet/ExportPipeline.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/ItemTokens.h"
#include "worksheet/MarkFlags.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/copybook/CopybookDocuments.h"
#include "worksheet/copybook/CopybookJobs.h"
#include "worksheet/copybook/CopybookRows.h"

namespace szt {
namespace {

void NoText(CKadoHanZiApp& app, int kind) { app.PostNotice(kind, Utf8ToGbk("请先导入文本！"), 5); }

/// The lesson text as a token list in the character list; false (and the notice) when there
/// is nothing to write.
bool TokensFromLessonText(CMainFrame& frame, int emptyNoticeKind) {
    CKadoHanZiApp& app = frame.App();
    const std::string text = Trim(frame.Services().worksheetLesson->GetText());
    if (text.empty()) {
        NoText(app, emptyNoticeKind);
        return false;
    }
    auto tokens = BuildTokenList(text, ItemPredicates(app.Lists), app.Lists.PunctuationMarks);
    if (!tokens) {
        NoText(app, 1);
        return false;
    }
    app.CharacterList = std::move(*tokens);
    return true;
}

// 描红 of the writing tab.
void TracingRowsCommand(CMainFrame& frame, ExportPipeline& pipeline) {
    frame.App().StudyMode = StudyModes::WritingTracing;
    if (!ListsFree(frame) || !TokensFromLessonText(frame, 1)) return;
    pipeline.StartExport(StudyModes::WritingTracing, JobKinds::WritingTracing);
}

// 填空: the marked words become empty grids.
void FillInCommand(CMainFrame& frame, ExportPipeline& pipeline) {
    CKadoHanZiApp& app = frame.App();
    app.StudyMode = StudyModes::FillIn;
    if (!ListsFree(frame) || !TokensFromLessonText(frame, 3)) return;
    const PlatformServices& panes = frame.Services();
    app.MarkedItems = ReadMarkedItems(panes.worksheetMarks->GetText());
    app.MarkFlags = BuildMarkFlags(panes.worksheetLesson->GetText(), app.MarkedItems, ItemPredicates(app.Lists),
                                   app.Lists.PunctuationMarks);
    pipeline.StartExport(StudyModes::FillIn, JobKinds::FillIn);
}

/// A text of blanks and line breaks still annotates into "&" and "#" items; it has nothing to
/// write.
bool HasKnownCharacter(const CKadoHanZiApp& app) {
    const ItemPredicates is(app.Lists);
    for (const auto& item : app.CharacterList)
        if (!item.empty() && is.KnownCharacters(item)) return true;
    return false;
}

/// 描红, 字帖 and 描红字帖 of the study tab work on the annotated list. The pane is read into
/// the item lists, so readings the user settled there are the ones printed. An empty pane
/// is filled in by annotating the lesson text into the lists.
void PerCharacterCopybookCommand(CMainFrame& frame, ExportPipeline& pipeline, int studyMode, int jobKind,
                                 std::string& lessonText) {
    CKadoHanZiApp& app = frame.App();
    app.StudyMode = studyMode;
    if (!ListsFree(frame)) return;
    TextBox& annotated = *frame.Services().worksheetAnnotated;
    std::string list = Trim(annotated.GetText());
    bool fromPane = !list.empty();
    if (!fromPane) {
        if (!AnnotateItems(frame) || !HasKnownCharacter(app)) {
            NoText(app, 1);
            return;
        }
        list = AnnotatedList(app.CharacterList, app.PinyinList);
    }
    if (HasUnsettledReadings(list) && !app.IgnorePolyphones) {
        // Annotated just now: show the list so the user can settle its readings there.
        if (!fromPane) annotated.SetText(list);
        HighlightInAnnotatedList(annotated, "*");
        app.PostNotice(1, Utf8ToGbk("请确定多音字的读音！"), 5);
        return;
    }
    ItemLists items = ExportItemLists(app, list);
    app.CharacterList = std::move(items.characters);
    app.PinyinList = std::move(items.pinyins);
    // A row teaches the character by itself: 子 of 桌子 reads zǐ.
    for (size_t i = 0; i < app.CharacterList.size() && i < app.PinyinList.size(); ++i)
        app.PinyinList[i] = CitationReading(app.CharacterList[i], app.PinyinList[i], app.Lists.CharInfoLines);
    // Example words come from the lesson first: the worksheet's text, and the lesson of 目录
    // when the worksheet holds only the characters listed from it.
    lessonText = frame.Services().worksheetLesson->GetText() + "\n" + app.LessonText;
    pipeline.StartExport(studyMode, jobKind);
}

}  // namespace

void RegisterCopybookCommands(CMainFrame& frame, ExportPipeline& pipeline) {
    CKadoHanZiApp& app = frame.App();
    AddCopybookDocuments(pipeline.Documents());

    // The name copybook's job reads the lesson text, which the command takes from its pane
    // before the job starts.
    auto nameText = std::make_shared<std::string>();
    // The per-character copybooks' jobs read the lesson for its words in the same way.
    auto lessonText = std::make_shared<std::string>();
    app.SetPreparationWork(JobKinds::WritingTracing, [&app] { PrepareTracingRows(app); });
    app.SetPreparationWork(JobKinds::FillIn, [&app] { PrepareFillIn(app); });
    app.SetPreparationWork(JobKinds::FillInAnswer, [&app] { PrepareFillInAnswer(app); });
    app.SetPreparationWork(JobKinds::Copybook,
                           [&app, lessonText] { PrepareCopybook(app, CopybookStyle::Copybook, *lessonText); });
    app.SetPreparationWork(JobKinds::StudyTracing,
                           [&app, lessonText] { PrepareCopybook(app, CopybookStyle::Tracing, *lessonText); });
    app.SetPreparationWork(JobKinds::TracingCopybook,
                           [&app, lessonText] { PrepareCopybook(app, CopybookStyle::TracingGrid, *lessonText); });
    app.SetPreparationWork(JobKinds::NameCopybook, [&app, nameText] { PrepareNameCopybook(app, *nameText); });
    app.SetPreparationWork(JobKinds::SentenceCopybook, [&app] { PrepareSentenceCopybook(app); });

    ExportPipeline* p = &pipeline;
    frame.SetCommandHandler(CommandIds::ID_TEXT_MIAOHONG, [&frame, p] { TracingRowsCommand(frame, *p); });
    frame.SetCommandHandler(CommandIds::ID_FILL_TEXT_CIYU, [&frame, p] { FillInCommand(frame, *p); });
    frame.SetCommandHandler(CommandIds::ID_HANZI_MIAOHONG, [&frame, p, lessonText] {
        PerCharacterCopybookCommand(frame, *p, StudyModes::StudyTracing, JobKinds::StudyTracing, *lessonText);
    });
    frame.SetCommandHandler(CommandIds::ID_HANZI_CIZI_TIE, [&frame, p, lessonText] {
        PerCharacterCopybookCommand(frame, *p, StudyModes::Copybook, JobKinds::Copybook, *lessonText);
    });
    frame.SetCommandHandler(CommandIds::ID_HANZI_ZTMH, [&frame, p, lessonText] {
        PerCharacterCopybookCommand(frame, *p, StudyModes::TracingCopybook, JobKinds::TracingCopybook, *lessonText);
    });
    frame.SetCommandHandler(CommandIds::ID_NAME_ZITIE, [&frame, p, nameText] {
        frame.App().StudyMode = StudyModes::NameCopybook;
        if (!ListsFree(frame)) return;
        frame.Services().worksheetAnnotated->SetText("");
        *nameText = Trim(frame.Services().worksheetLesson->GetText());
        // Without a text the job would change nothing and the page would print the previous
        // list again, so the command stops here.
        if (nameText->empty()) {
            NoText(frame.App(), 1);
            return;
        }
        p->StartExport(StudyModes::NameCopybook, JobKinds::NameCopybook);
    });
    frame.SetCommandHandler(CommandIds::ID_SENTENCE_ZITIE, [&frame, p] {
        frame.App().StudyMode = StudyModes::SentenceCopybook;
        if (!ListsFree(frame)) return;
        frame.Services().worksheetAnnotated->SetText("");
        p->StartExport(StudyModes::SentenceCopybook, JobKinds::SentenceCopybook);
    });
}

}  // namespace szt
