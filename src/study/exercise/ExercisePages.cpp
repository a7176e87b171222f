/*
 * Builds the exercise window's GBK HTML pages as strings. Each palette page is the fixed head,
 * then one linked picture line per accepted picture number, then the closing tags; the question
 * page is a two-row table of numbered pictures. Picture lines come from templates whose strNo and
 * strSize placeholders are replaced, and WritePage puts a finished page on disk unchanged.
 */
#include "study/exercise/ExercisePages.h"

#include <algorithm>
#include <fstream>

#include "study/exercise/PartNames.h"
#include "text/GbkSearch.h"

namespace szt {
namespace {

constexpr const char* kPaletteHead[] = {
    "<html>\n",
    "<head>\n",
    R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)" "\n",
    R"(<style type ="text/css">*{margin:0; padding:0; }</style>)" "\n",
    "</head >\n",
    R"(<body bgcolor="#CFCFCF">)" "\n",
};
// Each template holds strNo twice, in the link and in the file name, and strSize twice, so
// ReplaceAll must replace every occurrence.
constexpr const char* kStrokeLine =
    R"(<a href="clickbihua:strNo"><img src=".\png\bihua\strNo.png" width=strSizepx height=strSizepx /></a>)";
constexpr const char* kCommonLine =
    R"(<a href="clickcommonpart:strNo"><img src=".\png\common\strNo.png" width=strSizepx height=strSizepx /></a>)";
constexpr const char* kTempLine =
    R"(<a href="clickcommonpart:strNo"><img src=".\png\temp\strNo.png" width=strSizepx height=strSizepx /></a>)";

// For example, PictureLine(kStrokeLine, 5, 40) links clickbihua:5 to .\png\bihua\5.png and turns
// strSizepx into 40px for both width and height.
std::string PictureLine(const char* literal, int number, int size) {
    std::string line = literal;
    ReplaceAll(line, "strNo", std::to_string(number));
    ReplaceAll(line, "strSize", std::to_string(size));
    return line + "\n";
}

std::string PaletteHead() {
    std::string page;
    for (const char* line : kPaletteHead) page += line;
    return page;
}

constexpr const char* kPaletteEnd = "</body>\n</html>\n";

}  // namespace

// Integer division after setting 120 pixels aside: width 400 with 7 pictures a row gives 280/7 =
// 40, while width 100 gives a negative side that is raised to 16.
int PalettePictureSize(int width, int perRow) { return std::max(16, (width - 120) / perRow); }

// Pictures keep their given order and any repeats; numbers outside 1–kPaletteStrokes are dropped.
std::string StrokePalettePage(int width, const std::vector<int>& pictures) {
    std::string page = PaletteHead();
    const int size = PalettePictureSize(width, 7);
    for (int n : pictures)
        if (n >= 1 && n <= kPaletteStrokes) page += PictureLine(kStrokeLine, n, size);
    return page + kPaletteEnd;
}

// Numbers 101–999 come from png\common and any number from 1000 up comes from png\temp; 100 and
// below are dropped. The pictures argument comes first here, unlike in StrokePalettePage.
std::string ComponentPalettePage(const std::vector<int>& pictures, int width) {
    std::string page = PaletteHead();
    const int size = PalettePictureSize(width, 6);
    for (int n : pictures) {
        if (n >= kFirstComponentPicture && n <= kLastComponentPicture) page += PictureLine(kCommonLine, n, size);
        else if (n >= 1000) page += PictureLine(kTempLine, n, size);
    }
    return page + kPaletteEnd;
}

std::string QuestionPage(size_t syllables, size_t characters) {
    std::string page = "<html>\n<head>\n";
    page += R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)" "\n";
    page += R"(<style type="text/css">*{margin: 0;padding: 0;}</style>)" "\n";
    page += "</head>\n";
    page += R"(<body bgcolor="#CFCFCF">)" "\n";
    page += R"(<table border="0" cellpadding="0" cellspacing="0">)" "\n";
    page += "<tr>\n";
    for (size_t i = 0; i < syllables; ++i)
        page += R"(<td><img src=".\png\HanZiQSTPinYin)" + std::to_string(i) + R"(.png" width=170px /></td>)";
    page += "</tr>\n<tr>\n";
    for (size_t i = 0; i < characters; ++i)
        page += R"(<td><img src=".\png\HanZiQSTHanZi)" + std::to_string(i) + R"(.png" width=170px height=170px /></td>)";
    page += "</tr>\n</table>\n</body>\n</html>\n";
    return page;
}

bool WritePage(const std::string& path, const std::string& text) {
    // Binary mode keeps the GBK bytes and line ends exactly as given, and trunc replaces any older
    // page. The result is false when the file could not be opened or written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace szt
