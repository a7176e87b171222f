/*
 * Builds the program's image stores from the Unihan tables, the hanzi-writer stroke files and two
 * fonts. Characters, punctuation marks and component forms become PNG cells in every character
 * style, and syllables become PNG cells in every pinyin style. Each character with stroke data
 * also gets numbered step pictures, a stroke movie and a looping GIF. Work runs in batches of 256
 * on Qt's thread pool, but results reach the BlobStoreWriters on the calling thread in index
 * order. Each group of writers is committed after its last batch, and static assets are written
 * last.
 */
#include "ImageStoreBuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "BlobStoreWriter.h"
#include "CellPainter.h"
#include "CharacterSet.h"
#include "ComponentImages.h"
#include "GifEncoder.h"
#include "imaging/ImageStyles.h"
#include "StaticAssets.h"
#include "StrokePictures.h"
#include "StrokeSource.h"
#include "UnihanTables.h"
#include "store/Database.h"
#include "text/Encoding.h"

namespace szt::datagen {
namespace {

// The batch size bounds how many masks and encoded images are held in memory at once.
constexpr int kBatch = 256;

QString FamilyOf(const QString& fontFile) {
    // addApplicationFont returns -1 on failure. The family list is checked too, because a loaded
    // file may name no family.
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) throw std::runtime_error("cannot load font " + fontFile.toStdString());
    return families.front();
}

std::vector<std::string> ReadPunctuationList(const QString& programFolder) {
    // The text half writes the punctuation list before the images are built; its marks get
    // images too. GBK lines.
    QFile file(programFolder + "/AppData/Common/BiaoDianFuHao.data");
    std::vector<std::string> marks;
    // A missing punctuation list gives no marks rather than an error. Empty lines are dropped
    // after GBK decoding.
    if (!file.open(QIODevice::ReadOnly)) return marks;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const std::string mark = GbkToUtf8(line.trimmed().toStdString());
        if (!mark.empty()) marks.push_back(mark);
    }
    return marks;
}

// The pinyin fields of the word dictionary the text half wrote before (GBK); none without it.
std::vector<std::string> ReadDictionaryPinyin(const QString& programFolder) {
    std::vector<std::string> fields;
    const QString path = programFolder + "/AppData/Common/HanZiCiZu.data";
    // With no dictionary file, no pinyin fields are read. A file that exists but cannot be opened
    // or queried throws instead.
    if (!QFile::exists(path)) return fields;
    auto db = Database::Open(path.toStdString(), OpenMode::ReadWrite);
    auto grid = db ? db->QueryTable("select strpinyin from tablename;") : std::nullopt;
    if (!grid) throw std::runtime_error("cannot read " + path.toStdString());
    for (int r = 1; r <= grid->rows; ++r) fields.push_back(GbkToUtf8(grid->Cell(r, 0)));
    return fields;
}

// Runs `work(i)` for i in [0, n) on the thread pool and hands the results to `take` in order.
template <typename Work, typename Take>
void InBatches(size_t n, Work work, Take take) {
    // Each batch waits for all of its work before handing results on, so take always runs on the
    // calling thread with increasing indexes. With n = 600, the batches are 0–255, 256–511 and
    // 512–599.
    for (size_t begin = 0; begin < n; begin += kBatch) {
        std::vector<size_t> indexes;
        for (size_t i = begin; i < std::min(n, begin + kBatch); ++i) indexes.push_back(i);
        // blockingMapped keeps the input order, so results[k] belongs to indexes[k].
        auto results = QtConcurrent::blockingMapped<std::vector<decltype(work(size_t{}))>>(indexes, work);
        for (size_t k = 0; k < results.size(); ++k) take(indexes[k], results[k]);
    }
}

}  // namespace

QString SourceFingerprint(const ImageSources& sources, const QString& programFolder, bool full) {
    // The version tag and the full flag are part of the text, so toggling --full or changing the
    // tag changes the fingerprint.
    QString text = QStringLiteral("images 2 full=%1\n").arg(full);
    const QStringList files = {QCoreApplication::applicationFilePath(),
                               sources.unihan + "/Unihan_OtherMappings.txt.bz2",
                               sources.unihan + "/Unihan_Readings.txt.bz2",
                               sources.strokeData + "/package.json",
                               sources.fontRegular,
                               sources.fontBold,
                               programFolder + "/AppData/Common/BiaoDianFuHao.data",
                               programFolder + "/AppData/Common/HanZiForm.data",
                               programFolder + "/AppData/Common/HanZiCiZu.data"};
    for (const QString& f : files) {
        const QFileInfo info(f);
        // Each input contributes its path, size and modification time. A missing file contributes
        // -1 and 0, so the file appearing later still changes the text. The generator's own
        // executable is one of these inputs.
        text += QStringLiteral("%1 %2 %3\n").arg(f).arg(info.exists() ? info.size() : -1).arg(
            info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0);
    }
    return text;
}

BuildReport BuildImageStores(const ImageSources& sources, const QString& programFolder, bool full) {
    BuildReport report;
    const QString common = programFolder + "/AppData/Common/";
    // mkpath creates every missing parent folder and fails only if the folder cannot be made.
    if (!QDir().mkpath(common)) throw std::runtime_error("cannot create " + common.toStdString());

    const auto positions = ParseTablePositions(ReadBzip2File((sources.unihan + "/Unihan_OtherMappings.txt.bz2").toStdString()));
    const auto readings = ParseTableReadings(ReadBzip2File((sources.unihan + "/Unihan_Readings.txt.bz2").toStdString()));
    // Beyond level one, a character gets images where its stroke order can be shown too, so
    // that a lesson's rare characters (绦, 吱) print; --full takes the rest as well.
    const std::vector<std::string> chars = SelectCharacters(positions, [&](const std::string& c) {
        // With full set, the predicate admits every character beyond level one, stroke file or
        // not.
        return full || QFile::exists(sources.strokeData + "/" + QString::fromStdString(c) + ".json");
    });
    // The level-one count is used after the stroke batch, where the first levelOne entries of
    // chars are taken to be exactly those characters.
    const size_t levelOne = SelectCharacters(positions, [](const std::string&) { return false; }).size();
    if (chars.empty()) throw std::runtime_error("no characters of the 2013 table in " + sources.unihan.toStdString());
    // Syllables from the character readings are merged with those the dictionary's pinyin fields
    // use.
    const std::vector<std::string> syllables =
        WithDictionarySyllables(PinyinSyllables(readings), ReadDictionaryPinyin(programFolder));

    const QString regular = FamilyOf(sources.fontRegular);
    const QString bold = FamilyOf(sources.fontBold);
    const CharacterRasterizer regularChars(regular, QFont::Normal, kCellSize);
    const CharacterRasterizer boldChars(bold, QFont::Bold, kCellSize);
    QStringList allSyllables;
    for (const std::string& s : syllables) allSyllables << QString::fromStdString(s);
    const PinyinRasterizer regularPinyin(regular, QFont::Normal, kPinyinWidth, kPinyinHeight, allSyllables);
    const PinyinRasterizer boldPinyin(bold, QFont::Bold, kPinyinWidth, kPinyinHeight, allSyllables);

    // Keys of the character kinds: characters, then punctuation, then component forms.
    std::vector<std::string> keys;
    std::set<std::string> seen;
    // A key is kept only at its first occurrence and only if the regular font covers it. A repeat
    // or an uncovered key is dropped without counting. The regular font decides for the bold
    // styles too.
    auto addKey = [&](const std::string& key, size_t& counter) {
        if (seen.insert(key).second && regularChars.Covers(QString::fromStdString(key))) {
            keys.push_back(key);
            ++counter;
        }
    };
    for (const std::string& c : chars) addKey(c, report.characters);
    for (const std::string& p : PunctuationKeys(ReadPunctuationList(programFolder))) addKey(p, report.punctuation);
    for (const std::string& c : ComponentKeys()) addKey(c, report.components);

    std::vector<const ImageStyle*> charStyles, pinyinStyles;
    // Each style goes to exactly one list by its subject, and the list keeps the order of
    // ImageStyles.
    for (const ImageStyle& style : ImageStyles())
        (style.subject == Subject::Character ? charStyles : pinyinStyles).push_back(&style);

    auto openWriters = [&](const std::vector<const ImageStyle*>& styles) {
        std::vector<std::unique_ptr<BlobStoreWriter>> writers;
        for (const ImageStyle* style : styles)
            writers.push_back(std::make_unique<BlobStoreWriter>((common + QString::fromStdString(style->file)).toStdString()));
        return writers;
    };

    // Character kinds. Text is drawn on this thread; composing and encoding run in the pool.
    {
        auto writers = openWriters(charStyles);
        // The two grid masks are built once and then only read by the pool threads.
        const auto tian = GridMask(Grid::Tian, kCellSize, kCellSize);
        const auto none = GridMask(Grid::None, kCellSize, kCellSize);
        for (size_t begin = 0; begin < keys.size(); begin += kBatch) {
            const size_t end = std::min(keys.size(), begin + kBatch);
            std::vector<QImage> regularMasks, boldMasks;
            for (size_t i = begin; i < end; ++i) {
                regularMasks.push_back(regularChars.Mask(QString::fromStdString(keys[i])));
                boldMasks.push_back(boldChars.Mask(QString::fromStdString(keys[i])));
            }
            // Inside this call, i is relative to begin, so the key for result i is keys[begin +
            // i].
            InBatches(end - begin, [&](size_t i) {
                std::vector<std::string> pngs;
                for (const ImageStyle* style : charStyles) {
                    const QImage& mask = style->bold ? boldMasks[i] : regularMasks[i];
                    pngs.push_back(EncodePng(ComposeCell(&mask, style->grid == Grid::None ? none : tian, kCellSize,
                                                         kCellSize, ColoursOf(*style))));
                }
                return pngs;
            }, [&](size_t i, const std::vector<std::string>& pngs) {
                // writers[k] belongs to charStyles[k], which is the same order the PNGs were
                // produced in.
                for (size_t k = 0; k < pngs.size(); ++k) writers[k]->Add(keys[begin + i], pngs[k]);
            });
        }
        // Component pictures join the two component kinds under "character + number".
        auto writerOf = [&](int kind) {
            for (size_t k = 0; k < charStyles.size(); ++k)
                if (charStyles[k]->kind == kind) return writers[k].get();
            throw std::logic_error("no store for kind " + std::to_string(kind));
        };
        BlobStoreWriter* highlighted = writerOf(11);
        BlobStoreWriter* alone = writerOf(13);
        const std::vector<ComponentForm> forms = ReadComponentForms(programFolder);
        InBatches(forms.size(), [&](size_t i) {
            std::vector<std::pair<std::string, std::string>> pngs;  // highlighted, alone per component
            const auto strokes = LoadStrokes(sources.strokeData, QString::fromStdString(forms[i].character));
            // A form gives no pictures when its character has no stroke file, or when its last
            // range ends past the stroke count. The forms' range lists must not be empty, since
            // back() is read.
            if (!strokes || forms[i].ranges.back().second > static_cast<int>(strokes->size())) return pngs;
            const auto paths = StrokePaths(*strokes);
            for (const auto& range : forms[i].ranges)
                pngs.emplace_back(EncodePng(HighlightedComponent(paths, range, kCellSize)),
                                  EncodePng(ComponentAlone(paths, range, kCellSize)));
            return pngs;
        }, [&](size_t i, const std::vector<std::pair<std::string, std::string>>& pngs) {
            for (size_t j = 0; j < pngs.size(); ++j) {
                // Keys number a form's ranges from 1. A form with two ranges is stored as
                // character+"1" and character+"2" in both stores.
                const std::string key = forms[i].character + std::to_string(j + 1);
                highlighted->Add(key, pngs[j].first);
                alone->Add(key, pngs[j].second);
            }
            report.componentPictures += pngs.size();
        });
        // Character stores are committed only after both the character and component passes have
        // added their rows.
        for (auto& w : writers) w->Commit();
    }

    // Pinyin kinds.
    {
        auto writers = openWriters(pinyinStyles);
        const auto none = GridMask(Grid::None, kPinyinWidth, kPinyinHeight);
        std::vector<QImage> regularMasks, boldMasks;
        // Masks for every syllable are drawn up front on this thread. allSyllables was built from
        // syllables in order, so mask i matches syllables[i].
        for (const QString& s : allSyllables) {
            regularMasks.push_back(regularPinyin.Mask(s));
            boldMasks.push_back(boldPinyin.Mask(s));
        }
        InBatches(syllables.size(), [&](size_t i) {
            std::vector<std::string> pngs;
            for (const ImageStyle* style : pinyinStyles) {
                const QImage& mask = style->bold ? boldMasks[i] : regularMasks[i];
                pngs.push_back(EncodePng(
                    ComposeCell(&mask, none, kPinyinWidth, kPinyinHeight, {kPaper, kPaper, style->ink})));
            }
            return pngs;
        }, [&](size_t i, const std::vector<std::string>& pngs) {
            for (size_t k = 0; k < pngs.size(); ++k) writers[k]->Add(syllables[i], pngs[k]);
        });
        for (auto& w : writers) w->Commit();
        // The pinyin count is the number of syllables, not of stored rows.
        report.pinyin = syllables.size();
    }

    // Stroke pictures and stroke movies, characters only. Paths need no fonts, so the pool
    // draws them too.
    {
        BlobStoreWriter pictures((common + "HanZiBiHuaPng.data").toStdString());
        BlobStoreWriter movies((common + "SWF.data").toStdString());
        BlobStoreWriter gifs((common + "HanZiGif.data").toStdString());
        struct Drawn {
            std::vector<std::string> steps;
            std::string movie;
            std::string gif;
        };
        InBatches(chars.size(), [&](size_t i) {
            Drawn drawn;
            const auto strokes = LoadStrokes(sources.strokeData, QString::fromStdString(chars[i]));
            // Without a stroke file, Drawn stays empty. The empty movie is what take uses to
            // record the character as lacking strokes.
            if (!strokes) return drawn;
            const auto paths = StrokePaths(*strokes);
            std::vector<GifFrame> frames;
            for (int j = 1; j <= static_cast<int>(paths.size()); ++j) {
                // Frame j and step picture j come from the same image, so the GIF and the pictures
                // agree stroke for stroke. Each frame shows for 60 centiseconds.
                frames.push_back({StrokeStepImage(paths, j, kStepSize), 60});
                drawn.steps.push_back(EncodePng(frames.back().image));
            }
            frames.back().delayCentiseconds = 200;  // rest on the whole character before starting again
            drawn.gif = EncodeGif(frames);
            drawn.movie = WriteStrokeMovie(BuildStrokeMovie(*strokes));
            return drawn;
        }, [&](size_t i, const Drawn& drawn) {
            if (drawn.movie.empty()) {
                report.withoutStrokes.push_back(chars[i]);
                return;
            }
            // Step pictures are keyed by character plus step number from 1, giving exactly one
            // picture per stroke path.
            for (size_t j = 0; j < drawn.steps.size(); ++j) pictures.Add(chars[i] + std::to_string(j + 1), drawn.steps[j]);
            movies.Add(chars[i], drawn.movie);
            gifs.Add(chars[i], drawn.gif);
            report.strokePictures += drawn.steps.size();
            ++report.movies;
        });
        // The source lacks some rare characters (about one in eight beyond level 1), but
        // nearly every level-1 character: more missing there means a broken or half-installed
        // source, and stores built from it would silently lack stroke orders. Level one comes
        // first in table order.
        size_t missingLevelOne = 0;
        for (size_t i = 0; i < levelOne; ++i)
            missingLevelOne += std::find(report.withoutStrokes.begin(), report.withoutStrokes.end(), chars[i]) !=
                               report.withoutStrokes.end();
        // With 3500 level-one characters, up to 35 may be missing; 36 throws. The throw happens
        // before any of the three stores below is committed.
        if (missingLevelOne > levelOne / 100)
            throw std::runtime_error(std::to_string(missingLevelOne) + " of " + std::to_string(levelOne) +
                                     " level-1 characters have no stroke data in " + sources.strokeData.toStdString());
        pictures.Commit();
        movies.Commit();
        gifs.Commit();
    }

    // The static assets are drawn with the regular font and its rasterizers only.
    WriteStaticAssets(programFolder, sources.fontRegular, regularChars, regularPinyin);
    return report;
}

}  // namespace szt::datagen
