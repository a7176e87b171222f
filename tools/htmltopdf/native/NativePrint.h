#pragma once
/// The fast path of the converter: a worksheet page written straight to PDF, without a
/// browser. It takes only the pages this program writes (SheetMarkup.h) under the export's
/// own options, and lays them out as the browser does (SheetLayout.h); for anything else it
/// says why it declines, and the browser converts the page.
#include <string>

#include "ConverterOptions.h"

namespace szt::native {

struct NativeOutcome {
    enum class Kind { Written, Declined, Failed };
    Kind kind = Kind::Declined;
    std::string bytes;    ///< the PDF, when Written
    std::string message;  ///< why it declined or failed
};

/// `page` is the page's bytes and `pageFolder` the folder its image sources are relative to;
/// `title` (UTF-8) becomes the document title.
NativeOutcome PrintSheet(const ConverterOptions& options, const std::string& page, const std::string& pageFolder,
                         const std::string& title);

}  // namespace szt::native
