#include "library/RelatedWordsImages.h"

#include <algorithm>
#include <filesystem>

#include "store/ComponentTable.h"
#include "text/Encoding.h"

namespace szt {
namespace {

constexpr int kPinyinKind = 6;          // black display pinyin
constexpr int kComponentFormKind = 11;  // the character with one component in green
constexpr int kCharacterKinds[] = {4, 3, 100};

void CopyStatic(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

/// The 1-based position of the relation key among the character's components; 0 when the
/// character is not built on it.
int PositionOfKey(const CKadoHanZiApp& app, const std::string& character, const std::string& key) {
    if (key.empty() || character == key) return 0;
    const auto keys = ComponentKeys(app.Lists.CharForms, character);
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? 0 : static_cast<int>(it - keys.begin()) + 1;
}

void WriteSection(CKadoHanZiApp& app, const RelatedSection& section, const std::string& key,
                  const std::string& pinyinPrefix, const std::string& characterPrefix) {
    const PathTable& paths = app.Paths();
    const std::string& folder = paths.Get(PathId::TempPngFolder);
    for (size_t n = 0; n < section.characters.size(); ++n) {
        // A "#" line is an empty cell and a separator: the page references no image there.
        if (section.characters[n] == "#") continue;
        const std::string pinyinFile = folder + pinyinPrefix + std::to_string(n) + ".png";
        if (!app.ExtractPngImage(section.pinyins[n], pinyinFile, kPinyinKind))
            CopyStatic(paths.Get(PathId::BlankPng), pinyinFile);

        const std::string& c = section.characters[n];
        const std::string characterFile = folder + characterPrefix + std::to_string(n) + ".png";
        // Characters built on the shared sound component show that component in green.
        bool written = false;
        if (int p = PositionOfKey(app, c, key))
            written = app.ExtractPngImage(c + std::to_string(p), characterFile, kComponentFormKind);
        for (int kind : kCharacterKinds) {
            if (written) break;
            written = app.ExtractPngImage(c, characterFile, kind);
        }
        if (!written) CopyStatic(paths.Get(PathId::HanZiGridPng), characterFile);
    }
}

}  // namespace

bool PrepareRelatedWordImages(CKadoHanZiApp& app, const RelatedWords& words) {
    if (words.first.characters.size() != words.first.pinyins.size() ||
        words.second.characters.size() != words.second.pinyins.size()) {
        app.PostNotice(1, Utf8ToGbk("汉字和拼音个数不相等！"), 5);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(app.Paths().Get(PathId::TempPngFolder), ec);
    WriteSection(app, words.first, words.relationKey, "BasicPinYin", "BasicHanZi");
    WriteSection(app, words.second, words.relationKey, "PinYin", "HanZi");
    return true;
}

}  // namespace szt
