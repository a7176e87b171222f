// Data tests of the image half: run against the program folder the build lays out
// (<build>/app) once the reference data has been built there, skipped before.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImage>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CharacterSet.h"
#include "imaging/ImageStyles.h"
#include "StrokeMovie.h"
#include "StrokeSource.h"
#include "UnihanTables.h"
#include "text/Encoding.h"

namespace szt::datagen {
namespace {

// An unset variable gives an empty string, so ProgramFolder then becomes "/app/".
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string ProgramFolder() { return Env("SZT_BUILD_DIR") + "/app/"; }
std::string Common() { return ProgramFolder() + "AppData/Common/"; }
// SZT_DATA_SOURCES is a preprocessor string, not an environment variable. The folder holds one
// <character>.json stroke file per character.
QString StrokeData() { return QString::fromStdString(std::string(SZT_DATA_SOURCES) + "/node_modules/hanzi-writer-data"); }

// Every key of a store, with the blob size of the key's last row.
std::map<std::string, std::string> ReadStore(const std::string& path) {
    // Keys come from the first column's text and values from the second column's blob. A later row
    // with the same key overwrites an earlier one. A store that cannot be opened or queried gives
    // an empty map, so the tests fail later on missing keys rather than here.
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "select * from tablename;", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))].assign(
                    static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
        sqlite3_finalize(st);
    }
    // sqlite3_close runs even when opening failed, because sqlite3_open_v2 can still hand back a
    // handle that must be released.
    sqlite3_close(db);
    return rows;
}

// The Unihan tables are loaded once per suite, and only when SWF.data exists. SetUp skips every
// test otherwise, so no running test reads the static members while they are still empty.
class ImageData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QFile::exists(QString::fromStdString(Common() + "SWF.data"))) return;
        const auto positions = ParseTablePositions(ReadBzip2File("/usr/share/unicode/Unihan_OtherMappings.txt.bz2"));
        readings_ = ParseTableReadings(ReadBzip2File("/usr/share/unicode/Unihan_Readings.txt.bz2"));
        // A predicate that admits nothing beyond level one gives just the level-one characters.
        levelOne_ = SelectCharacters(positions, [](const std::string&) { return false; });
        // This list adds every rarer character that has a stroke file. It checks the same
        // condition the builder uses without --full.
        withStrokes_ = SelectCharacters(positions, [](const std::string& c) {
            return QFile::exists(StrokeData() + "/" + QString::fromStdString(c) + ".json");
        });
    }
    void SetUp() override {
        if (!QFile::exists(QString::fromStdString(Common() + "SWF.data")))
            GTEST_SKIP() << "no image stores in " << Common() << " (run scripts/build-data)";
    }
    static std::map<char32_t, std::vector<std::string>> readings_;
    static std::vector<std::string> levelOne_;
    static std::vector<std::string> withStrokes_;  ///< level one and the rarer characters with stroke data
};
std::map<char32_t, std::vector<std::string>> ImageData::readings_;
std::vector<std::string> ImageData::levelOne_;
std::vector<std::string> ImageData::withStrokes_;

// A lesson's rare characters must print: 绦 (咏柳) and 吱 (吱呀) are beyond level one.
TEST_F(ImageData, EveryCharacterWithStrokeDataIsInEveryStore) {
    // The thresholds are at least 3490 level-one characters, plus at least 3000 more rare ones
    // with stroke files.
    ASSERT_GE(levelOne_.size(), 3490u);
    ASSERT_GE(withStrokes_.size(), levelOne_.size() + 3000);
    for (const char* rare : {"绦", "吱"}) ASSERT_NE(std::find(withStrokes_.begin(), withStrokes_.end(), rare), withStrokes_.end());
    // Character kinds hold every such character and the punctuation marks; the stroke movies
    // and GIFs every one the source has outlines for (a few of level one lack them).
    std::vector<std::pair<std::string, bool>> stores = {{"SWF.data", false}, {"HanZiGif.data", false}};
    for (const ImageStyle& style : ImageStyles())
        if (style.subject == Subject::Character) stores.emplace_back(style.file, true);
    for (const auto& [file, characterKind] : stores) {
        const auto rows = ReadStore(Common() + file);
        std::string missing;
        size_t missingCount = 0;
        // The count goes on past ten, but only the first ten missing characters are listed in the
        // message. Character kinds must hold every selected character. SWF and GIF stores only
        // need those whose stroke file exists.
        for (const std::string& c : withStrokes_)
            if (!rows.count(c) && (characterKind || QFile::exists(StrokeData() + "/" + QString::fromStdString(c) + ".json")) &&
                ++missingCount <= 10)
                missing += c;
        EXPECT_EQ(missingCount, 0u) << file << ": " << missing << "...";
        for (const char* rare : {"绦", "吱"}) EXPECT_EQ(rows.count(rare), 1u) << file << " " << rare;
        if (characterKind) {
            for (const char* mark : {"，", "。", "？", "“"}) EXPECT_EQ(rows.count(mark), 1u) << file << " " << mark;
        }
    }
    const auto pictures = ReadStore(Common() + "HanZiBiHuaPng.data");
    // Stroke pictures are keyed by character plus a step number counted from 1. The test expects
    // at least ten steps for 绦 and seven for 吱.
    for (const char* step : {"绦1", "绦10", "吱1", "吱7"}) EXPECT_EQ(pictures.count(step), 1u) << step;
}

TEST_F(ImageData, EveryReadingOfTheLevelOneCharactersIsInThePinyinKinds) {
    std::set<std::string> wanted;
    for (const std::string& c : levelOne_) {
        const QString q = QString::fromStdString(c);
        // Readings are keyed by the character's first code point, taken from its UCS-4 form.
        for (const std::string& r : readings_[q.toUcs4().front()]) wanted.insert(r);
    }
    ASSERT_GT(wanted.size(), 1000u);
    for (const char* file : {"PinYinPng.data", "PinYinBlackShowPng.data"}) {
        const auto rows = ReadStore(Common() + file);
        for (const std::string& r : wanted) EXPECT_EQ(rows.count(r), 1u) << file << " " << r;
        // The spot checks cover ü with and without a tone mark, a neutral-tone syllable and a long
        // syllable.
        for (const char* s : {"lü", "nǚ", "lüè", "de", "zhuàng"}) EXPECT_EQ(rows.count(s), 1u) << file << " " << s;
    }
}

// Words read some characters in ways their records do not list (轰隆隆 hōng lōng lōng): a
// look-pinyin sheet of such a word needs those images too.
TEST_F(ImageData, EverySyllableOfTheDictionaryIsInThePinyinKinds) {
    std::set<std::string> wanted;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((Common() + "HanZiCiZu.data").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select strpinyin from tablename;", -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string pinyin = GbkToUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // Brackets in the dictionary's pinyin field become spaces, so bracketed syllables split
        // out like the rest.
        for (char& c : pinyin)
            if (c == '[' || c == ']') c = ' ';
        // Splitting with SkipEmptyParts drops the empty pieces left by runs of spaces.
        for (const QString& s : QString::fromStdString(pinyin).split(' ', Qt::SkipEmptyParts)) wanted.insert(s.toStdString());
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_GT(wanted.size(), 1000u);
    EXPECT_EQ(wanted.count("lōng"), 1u);
    for (const char* file : {"PinYinPng.data", "PinYinBlackShowPng.data"}) {
        const auto rows = ReadStore(Common() + file);
        for (const std::string& s : wanted) EXPECT_EQ(rows.count(s), 1u) << file << " " << s;
    }
}

TEST_F(ImageData, SampleImagesDecodeAtTheirSize) {
    std::vector<std::pair<std::string, QSize>> stores;
    for (const ImageStyle& style : ImageStyles())
        stores.emplace_back(style.file, style.subject == Subject::Character ? QSize(kCellSize, kCellSize)
                                                                            : QSize(kPinyinWidth, kPinyinHeight));
    stores.emplace_back("HanZiBiHuaPng.data", QSize(kStepSize, kStepSize));
    for (const auto& [file, size] : stores) {
        const auto rows = ReadStore(Common() + file);
        ASSERT_FALSE(rows.empty()) << file;
        size_t n = 0;
        // The loop steps through the sorted keys 97 at a time. The step is clamped to the distance
        // left, so advance never passes the end. A store with 300 rows samples keys 0, 97, 194 and
        // 291, then steps 9 to the end.
        for (auto it = rows.begin(); it != rows.end(); std::advance(it, std::min<size_t>(97, std::distance(it, rows.end())))) {
            const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(it->second.data()),
                                                  static_cast<int>(it->second.size()), "PNG");
            EXPECT_EQ(image.size(), size) << file << " " << it->first;
            ++n;
        }
        // More than three samples requires at least 292 rows, since the fourth sample is key 291.
        EXPECT_GT(n, 3u) << file;
    }
    // These static files are only checked to load as images; their sizes are not compared.
    for (const char* f : {"png/blank.png", "png/HanZiGrid.png", "png/PinYinGrid.png", "png/GrayBlank.png",
                          "png/GrayBlankMiZiGe.png", "png/HZQuestion.png", "png/SoftPYGreenQst.png",
                          "../temp/Blank.png", "../temp/HanZiGrid.png", "../temp/BlankDarkBlue.png"})
        EXPECT_FALSE(QImage(QString::fromStdString(Common() + f)).isNull()) << f;
}

TEST_F(ImageData, StrokeCountsOfMoviesAndPicturesAgreeWithTheSource) {
    const auto movies = ReadStore(Common() + "SWF.data");
    const auto pictures = ReadStore(Common() + "HanZiBiHuaPng.data");
    const auto gifs = ReadStore(Common() + "HanZiGif.data");
    size_t checked = 0;
    for (const std::string& c : levelOne_) {
        const auto source = LoadStrokes(StrokeData(), QString::fromStdString(c));
        // Characters the source lacks are skipped before checked is incremented, so the sample and
        // the final count only see characters with stroke data.
        if (!source) continue;  // the source lacks a few characters; they get no movie
        auto movie = movies.find(c);
        ASSERT_NE(movie, movies.end()) << c;
        const auto parsed = ParseStrokeMovie(movie->second);
        ASSERT_TRUE(parsed) << c;
        EXPECT_EQ(parsed->strokes.size(), source->size()) << c;
        const size_t n = source->size();
        // For a character with n strokes, picture n must exist and picture n+1 must not.
        EXPECT_EQ(pictures.count(c + std::to_string(n)), 1u) << c;
        EXPECT_EQ(pictures.count(c + std::to_string(n + 1)), 0u) << c;
        EXPECT_EQ(gifs.count(c), 1u) << c;
        // The modulo is taken on checked, so every 97th character that has stroke data gets its
        // GIF frames counted.
        if (checked % 97 == 0) {  // a sample: one animation frame per stroke
            QByteArray bytes = QByteArray::fromStdString(gifs.at(c));
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer, "gif");
            EXPECT_EQ(reader.imageCount(), static_cast<int>(n)) << c;
        }
        ++checked;
    }
    // Up to ten level-one characters may lack stroke data.
    EXPECT_GE(checked, levelOne_.size() - 10) << "stroke data for nearly every level-1 character";

    // The program counts strokes by the stroke names and then asks for that many pictures.
    QFile names(QString::fromStdString(Common() + "HanZiBiHuaName.data"));
    if (names.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = names.readAll().split('\n');
        size_t compared = 0;
        // The file alternates a GBK character line with a line of its stroke names. A trailing
        // unpaired line is ignored.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            const std::string c = GbkToUtf8(lines[i].trimmed().toStdString());
            const auto movie = movies.find(c);
            if (movie == movies.end()) continue;
            // simplified collapses runs of whitespace to single spaces, so the split count is the
            // number of stroke names.
            const size_t count = lines[i + 1].simplified().split(' ').size();
            EXPECT_EQ(ParseStrokeMovie(movie->second)->strokes.size(), count) << c;
            ++compared;
        }
        EXPECT_GE(compared, levelOne_.size() - 10);
    }
    QFile blank(QString::fromStdString(Common() + "Blank.swf"));
    ASSERT_TRUE(blank.open(QIODevice::ReadOnly));
    // Blank.swf must parse as a movie with no strokes.
    const auto empty = ParseStrokeMovie(blank.readAll().toStdString());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->strokes.empty());
}

}  // namespace
}  // namespace szt::datagen
