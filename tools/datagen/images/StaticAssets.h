#pragma once
/// The fixed files of the program folder that come from this generator: empty grids and
/// blank images, the question images, the two empty pages, the empty stroke movie, the pinyin
/// font and the fontconfig file that makes the faces "楷体" and "汉语拼音" resolve.
#include <QString>

namespace szt::datagen {

class CharacterRasterizer;
class PinyinRasterizer;

/// Writes every static file below `programFolder`; throws std::runtime_error on failure.
void WriteStaticAssets(const QString& programFolder, const QString& pinyinFontFile, const CharacterRasterizer& characters,
                       const PinyinRasterizer& pinyin);

/// The fontconfig file shipped as AppData/Resource/fonts.conf.
QString FontConfigText();

}  // namespace szt::datagen
