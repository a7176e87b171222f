#pragma once
/// How a cell image is obtained: try image kinds in order; for a character that no store
/// holds, draw its cell from the program's Kai font in the look of the chain's first kind;
/// else copy the chain's static image over the output, or blank.png for a chain without
/// one. No cell is ever left without a file: a sheet must not show a broken image.
///
///   RunChain(app, gbk("春"), TempImage(paths, PathId::TempHanZiImage, "3"), Chains::TracingOrGrid);
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CKadoHanZiApp.h"

namespace szt {

struct ImageChain {
    std::vector<int> kinds;
    std::optional<PathId> finalCopy;
};

namespace Chains {
inline const ImageChain Pinyin{{1, 6}, PathId::BlankPng};
inline const ImageChain PinyinWord{{1}, PathId::BlankPng};
inline const ImageChain Tracing{{2, 201}, std::nullopt};
inline const ImageChain TracingOrGrid{{2, 201}, PathId::HanZiGridPng};
inline const ImageChain Model{{30, 200}, std::nullopt};
inline const ImageChain Dark{{200}, PathId::BlankPng};
/// Characters of an example word on the tracing copybooks (jobs 6, 7)…
inline const ImageChain WordCharacter{{2, 201}, std::nullopt};
/// …and on the plain copybook (job 5).
inline const ImageChain CopybookWordCharacter{{2}, PathId::HanZiGridPng};
/// The text of the fill-in sheet (job 9) and its answer sheet (job 109).
inline const ImageChain FillInText{{201}, std::nullopt};
inline const ImageChain FillInAnswerLight{{201}, PathId::BlankPng};
inline const ImageChain FillInAnswerDark{{200}, PathId::BlankPng};
}  // namespace Chains

/// True when an image kind gave the file; false when the cell was drawn or copied.
bool RunChain(CKadoHanZiApp& app, std::string_view key, const std::string& outputPath, const ImageChain& chain);

/// The stroke picture of `key` (a character and its step number), else a copy of blank.png.
bool RunStrokeChain(CKadoHanZiApp& app, std::string_view key, const std::string& outputPath);

/// Copies a static image over `to`. A failure is ignored by the jobs (the page then shows a
/// broken image), so it is only reported by the result.
bool CopyStaticImage(const std::string& from, const std::string& to);

}  // namespace szt
