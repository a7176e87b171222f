#pragma once
/// The CLI's report of the readings a lesson still has to settle: one line per unsettled
/// item of the annotated list, with where it stands, the text around it and the suggestion:
///
///   line 6, lesson 2:3: 第三课 [行]  行(xíng*háng) → xíng
///
/// The line counts lines of the annotated list (as `annotate` prints it); the lesson place is
/// its line and character, counted in items (a run of line breaks is one).
#include <ostream>
#include <string_view>

#include "text/ReadingSuggester.h"

namespace szt {

/// Writes the report of `annotatedList` (GBK) to `err` as UTF-8, each line after `indent`.
void ReportUnsettled(std::ostream& err, std::string_view annotatedList, const ReadingSuggester& suggester,
                     std::string_view indent = {});

}  // namespace szt
