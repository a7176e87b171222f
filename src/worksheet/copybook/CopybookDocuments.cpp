/*
 * Supplies the page builders that turn the application's item lists into HTML for the copybook and
 * tracing documents, and registers each under its job kind with its file-name suffix. Builders
 * that need item rules construct a CurrentRules on the spot, so the punctuation and
 * known-character tests use the current reference lists and the stroke counts are reloaded from
 * the stroke-name file on every page. Fill-in is the one row with a follow-up: the answer job kind
 * and a builder for the small-character answer page.
 */
#include "worksheet/copybook/CopybookDocuments.h"

#include "shell/JobCodes.h"
#include "text/Encoding.h"
#include "worksheet/ExampleWords.h"
#include "worksheet/ImageChains.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/SheetPages.h"
#include "worksheet/copybook/CopybookPages.h"

namespace szt {
namespace {

/// The item rules of the current reference lists; stroke counts come from their file.
struct CurrentRules {
    // Members initialise in declaration order (is, then strokes, then rules), so both exist before
    // the body points the lambdas at them.
    explicit CurrentRules(const CKadoHanZiApp& app)
        : is(app.Lists), strokes(StrokeCounts::Load(app.Paths().Get(PathId::StrokeNames))) {
        rules.isPunctuation = [this](std::string_view s) { return is.Punctuation(s); };
        rules.isKnownCharacters = [this](std::string_view s) { return is.KnownCharacters(s); };
        rules.strokeCount = [this](std::string_view s) { return strokes.GetStrokeCount(s); };
    }
    // Copying is deleted because the lambdas capture this; a copy's rules would keep calling into
    // the original object.
    CurrentRules(const CurrentRules&) = delete;
    CurrentRules& operator=(const CurrentRules&) = delete;

    ItemPredicates is;
    StrokeCounts strokes;
    copybook::ItemRules rules;
};

}  // namespace

std::string WriteTracingRowsPage(CKadoHanZiApp& app) { return copybook::TracingRowsHtml(app.CharacterList); }

std::string WriteFillInPage(CKadoHanZiApp& app) { return copybook::FillInHtml(app.CharacterList); }

std::string WriteCopybookPage(CKadoHanZiApp& app) {
    const CurrentRules current(app);
    return copybook::CopybookHtml(app.CharacterList, current.rules, app.UseStrokePictures);
}

std::string WriteTracingCopybookPage(CKadoHanZiApp& app) {
    const CurrentRules current(app);
    return copybook::TracingCopybookHtml(app.CharacterList, current.rules, app.UseStrokePictures);
}

std::string WriteTracingGridCopybookPage(CKadoHanZiApp& app) {
    // Only this document copies the empty grid into the temporary image folder, as
    // HanZiGeBlank.png, before building the page.
    CopyStaticImage(app.Paths().Get(PathId::HanZiGridPng), app.Paths().Get(PathId::TempPngFolder) + "HanZiGeBlank.png");
    const CurrentRules current(app);
    return copybook::TracingGridCopybookHtml(app.CharacterList, current.rules, app.UseStrokePictures);
}

std::string WriteNameCopybookPage(CKadoHanZiApp& app) {
    const CurrentRules current(app);
    return copybook::NameCopybookHtml(app.CharacterList, current.rules);
}

std::string WritePairedGridPage(CKadoHanZiApp& app) { return copybook::PairedGridHtml(app.CharacterList); }

void AddCopybookDocuments(DocumentTable& documents) {
    // Suffixes are converted to GBK to follow the GBK title; job kinds 2 and 6 share _汉字描红, so
    // their PDFs get the same name.
    documents.Add(JobKinds::WritingTracing, {Utf8ToGbk("_汉字描红"), WriteTracingRowsPage});
    documents.Add(JobKinds::FillIn, {Utf8ToGbk("_课文内容填空"), WriteFillInPage, JobKinds::FillInAnswer,
                                     [](CKadoHanZiApp& app) { return SmallCharacterHtml(app.CharacterList); }});
    documents.Add(JobKinds::Copybook, {Utf8ToGbk("_汉字字帖"), WriteCopybookPage});
    documents.Add(JobKinds::StudyTracing, {Utf8ToGbk("_汉字描红"), WriteTracingCopybookPage});
    documents.Add(JobKinds::TracingCopybook, {Utf8ToGbk("_汉字描红字帖"), WriteTracingGridCopybookPage});
    documents.Add(JobKinds::NameCopybook, {Utf8ToGbk("_强化字帖"), WriteNameCopybookPage});
    documents.Add(JobKinds::SentenceCopybook, {Utf8ToGbk("_文本间隔字帖"), WritePairedGridPage});
}

}  // namespace szt
