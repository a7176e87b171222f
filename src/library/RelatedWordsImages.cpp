#include "library/RelatedWordsImages.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "store/ComponentTable.h"
#include "text/Encoding.h"

namespace szt {
namespace {

using ImageRequest = CKadoHanZiApp::ImageRequest;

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

/// Adds the requests of one section: its pinyin images, and its character images with the
/// component-form key where the character is built on the relation key.
void AddSection(const CKadoHanZiApp& app, const RelatedSection& section, const std::string& key,
                const std::string& pinyinPrefix, const std::string& characterPrefix,
                std::vector<ImageRequest>& pinyins, std::vector<ImageRequest>& forms,
                std::vector<ImageRequest>& characters) {
    const std::string& folder = app.Paths().Get(PathId::CharFormPngFolder);
    for (size_t n = 0; n < section.characters.size(); ++n) {
        // A "#" line is an empty cell and a separator: the page references no image there.
        const std::string& c = section.characters[n];
        if (c == "#") continue;
        pinyins.push_back({section.pinyins[n], folder + pinyinPrefix + std::to_string(n) + ".png"});
        const std::string file = folder + characterPrefix + std::to_string(n) + ".png";
        characters.push_back({c, file});
        // Characters built on the shared sound component show that component in green.
        const int p = PositionOfKey(app, c, key);
        forms.push_back({p ? c + std::to_string(p) : std::string(), file});
    }
}

}  // namespace

bool PrepareRelatedWordImages(CKadoHanZiApp& app, const RelatedWords& words) {
    if (words.first.characters.size() != words.first.pinyins.size() ||
        words.second.characters.size() != words.second.pinyins.size()) {
        app.PostNotice(1, Utf8ToGbk("汉字和拼音个数不相等！"), 5);
        return false;
    }
    const PathTable& paths = app.Paths();
    std::error_code ec;
    std::filesystem::create_directories(paths.Get(PathId::CharFormPngFolder), ec);
    // The page's separator cells take the dark-blue strip from beside the page.
    if (!std::filesystem::exists(paths.Get(PathId::CharFormSeparatorPng), ec))
        CopyStatic(paths.Get(PathId::BlankDarkBluePng), paths.Get(PathId::CharFormSeparatorPng));
    std::vector<ImageRequest> pinyins, forms, characters;
    for (const auto& [section, pinyinPrefix, characterPrefix] :
         {std::tuple{&words.first, "BasicPinYin", "BasicHanZi"}, std::tuple{&words.second, "PinYin", "HanZi"}})
        AddSection(app, *section, words.relationKey, pinyinPrefix, characterPrefix, pinyins, forms, characters);

    // One pass per store, each opened once; every image goes down its chain of stores.
    app.ExtractPngImages(pinyins, kPinyinKind);
    app.ExtractPngImages(forms, kComponentFormKind);
    for (size_t i = 0; i < forms.size(); ++i) characters[i].written = forms[i].written;
    for (int kind : kCharacterKinds) app.ExtractPngImages(characters, kind);

    for (const ImageRequest& r : pinyins)
        if (!r.written) CopyStatic(paths.Get(PathId::BlankPng), r.outputPath);
    for (const ImageRequest& r : characters)
        if (!r.written) CopyStatic(paths.Get(PathId::HanZiGridPng), r.outputPath);
    return true;
}

}  // namespace szt
