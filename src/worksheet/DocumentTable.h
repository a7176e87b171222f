#pragma once
/// What the export pipeline makes of a finished preparation job, by its job kind: the page
/// builder, the document name's suffix and, for three documents, the answer sheet's job kind
/// and page builder. A module adds its documents once, when its commands are registered:
///
///   pipeline.Documents().Add(JobKinds::Copybook,
///       {Utf8ToGbk("_汉字字帖"), [](CKadoHanZiApp& app) { return CopybookHtml(...); }});
///
/// Job kinds without a row (tests, games) only have their completion awaited.
#include <functional>
#include <map>
#include <string>

#include "app/CKadoHanZiApp.h"

namespace szt {

/// Builds a page from the application's lists and switches; returns the whole page as GBK
/// bytes, which the pipeline writes to the worksheet page file. Runs on the user-interface
/// thread after the preparation job has finished.
using PageBuilder = std::function<std::string(CKadoHanZiApp& app)>;

struct DocumentKind {
    std::string suffix;  ///< GBK, e.g. "_看拼音写汉字"
    PageBuilder page;
    int answerJobKind = 0;  ///< 0: no answer sheet
    PageBuilder answerPage = {};
};

class DocumentTable {
public:
    void Add(int jobKind, DocumentKind kind) { kinds_[jobKind] = std::move(kind); }
    /// Null when the job kind makes no document.
    const DocumentKind* Find(int jobKind) const {
        auto it = kinds_.find(jobKind);
        return it == kinds_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, DocumentKind> kinds_;
};

}  // namespace szt
