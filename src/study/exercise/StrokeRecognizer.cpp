/*
 * Names a drawn stroke from its pointer samples, with y growing downwards so that a negative dy is
 * an upward movement. A stroke that ends near its start and never moves upwards is a 点. Any other
 * stroke becomes a list of movements, each movement gets a numbered direction class, and runs of a
 * class build a digit code that is looked up in the direction table.
 */
#include "study/exercise/StrokeRecognizer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "text/Encoding.h"

namespace szt {
namespace {

/// The stroke names and the direction codes that mean them. A code appears once; the first
/// line that lists a code wins.
const std::vector<std::pair<const char*, std::vector<const char*>>> kDirectionTable = {
    {"横", {"1000000000"}},
    {"竖", {"2000000000"}},
    {"撇", {"5000000000", "2500000000"}},
    {"提", {"4000000000"}},
    {"捺", {"3000000000", "3100000000"}},
    {"横折", {"1200000000", "1320000000", "4120000000"}},
    {"横撇", {"1500000000", "3500000000", "1350000000", "4150000000"}},
    {"竖折", {"2100000000"}},
    {"竖提", {"2400000000"}},
    {"竖弯", {"2310000000"}},
    {"竖钩", {"2600000000"}},
    {"弯钩", {"3260000000", "3256000000"}},
    {"斜钩", {"3400000000", "2340000000"}},
    {"撇折", {"5100000000"}},
    {"卧钩", {"3140000000", "3146000000", "3460000000", "3600000000", "3160000000"}},
    {"撇点", {"5300000000", "5130000000", "2300000000"}},
    {"横折钩",
     {"1206000000", "1325600000", "1260000000", "1560000000", "1526000000", "4260000000", "1326000000", "1325000000",
      "1256000000"}},
    {"竖弯钩", {"2106000000", "2140000000", "2146000000", "2160000000", "2316000000", "2314600000", "2314000000"}},
    {"横折提",
     {"1424000000", "1234000000", "1540000000", "1240000000", "1524000000", "1252400000", "4524000000", "4540000000",
      "1514000000", "1523400000"}},
    {"横折弯",
     {"5234000000", "4234000000", "1530000000", "1531000000", "4523400000", "4534000000", "1523000000", "1230000000",
      "1210000000", "1231000000", "1523100000"}},
    {"竖折撇",
     {"5412500000", "2415000000", "5132500000", "5125000000", "2150000000", "5150000000", "5415000000", "5425000000",
      "5450000000"}},
    {"横撇弯钩",
     {"1536000000", "4135325600", "1512506000", "1532560000", "1532506000", "1535060000", "1513560000", "1513256000",
      "1532600000", "4513260000", "1532060000"}},
    {"横折弯钩",
     {"1523460000", "1521460000", "1534000000", "4231460000", "1234600000", "1523140000", "1523146000", "1231460000",
      "1231400000", "4231400000", "1513250000"}},
    {"竖折折钩",
     {"2412560000", "2132500000", "2125600000", "2150600000", "2125060000", "2126000000", "2132560000", "2132506000",
      "2132600000"}},
    {"横折折撇", {"1512500000", "1515000000", "1535000000", "1513500000", "1532500000", "1541250000"}},
    {"横折折折钩",
     {"4541326000", "1451325060", "4512600000", "1512600000", "1512560000", "1513250600", "4541325060", "1541325600",
      "4541325600", "1513260000"}},
};

// Built once; each code maps to a GBK name, and emplace keeps the first name given to a code.
const std::map<std::string, std::string, std::less<>>& CodeNames() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> codes;
        for (const auto& [name, list] : kDirectionTable) {
            const std::string gbkName = Utf8ToGbk(name);
            for (const char* code : list) codes.emplace(code, gbkName);  // the first line wins
        }
        return codes;
    }();
    return table;
}

/// Within this many pixels of its start, a stroke that never went up is a dot.
constexpr int kDotReach = 40;

}  // namespace

std::vector<StrokeMovement> MovementList(const std::vector<StrokeSample>& samples) {
    std::vector<StrokeMovement> moves;
    // Only samples before index kMaxStrokeSamples - 1 are read, and at most kMaxStrokeMovements
    // movements are kept. A step of at most one pixel on both axes is skipped, so (0,0) → (1,1) →
    // (5,1) gives only the movement (4,0).
    const size_t scanned = std::min(samples.size(), kMaxStrokeSamples - 1);
    for (size_t i = 1; i < scanned && moves.size() < kMaxStrokeMovements; ++i) {
        const int dx = samples[i].x - samples[i - 1].x, dy = samples[i].y - samples[i - 1].y;
        if (std::abs(dx) > 1 || std::abs(dy) > 1) moves.push_back({dx, dy});
    }
    return moves;
}

// The classes are: 1 right, 2 down, 3 down-right, 4 up or up-right, 5 down-left, 6 up-left, 0
// otherwise. A slope beyond 3 to 1 rightward or downward snaps to 1 or 2, so (10,2) gives 1 while
// (6,3) gives 3; the ratio uses integer division with a zero axis counted as 1. A move straight
// left reaches 0.
int DirectionClass(int dx, int dy) {
    const int ax = std::max(std::abs(dx), 1), ay = std::max(std::abs(dy), 1);
    if (dx == 0 && dy > 0) return 2;
    if (dx == 0 && dy < 0) return 4;
    if (dy == 0 && dx > 0) return 1;
    if (ax / ay > 3 && dx > 0) return 1;
    if (ay / ax > 3 && dy > 0) return 2;
    if (dx > 0 && dy > 0) return 3;
    if (dx > 0 && dy < 0) return 4;
    if (dx < 0 && dy > 0) return 5;
    if (dx < 0 && dy < 0) return 6;
    return 0;
}

// A class is written after four movements of it in a row: one starts the run and three more bring
// run to 3. The counter then restarts, and a class equal to the last one written is not written
// again. If the scan reaches them, eight moves right then eight down give "12", padded with zeros
// to 1200000000, which the table names 横折.
std::string StrokeDirectionCode(const std::vector<StrokeMovement>& movements) {
    std::string code;
    int previous = 0, run = 0, last = 0;
    for (size_t i = 0; i < kScannedMovements; ++i) {
        // Entries past the list are unfilled: no movement.
        const StrokeMovement m = i < movements.size() ? movements[i] : StrokeMovement{};
        const int c = DirectionClass(m.dx, m.dy);
        if (c != previous) {
            run = 0;
            previous = c;
            continue;
        }
        if (++run < 3) continue;
        if (c != last) {
            if (code.size() < kDirectionCodeLength - 1 && m != StrokeMovement{}) code += static_cast<char>('0' + c);
            last = c;
        }
        previous = 0;
    }
    code.resize(kDirectionCodeLength, '0');
    return code;
}

// Exact match on the whole code; an unlisted code gives an empty name.
std::string StrokeNameOfDirectionCode(std::string_view code) {
    const auto& codes = CodeNames();
    const auto it = codes.find(code);
    return it == codes.end() ? std::string() : it->second;
}

std::string RecognizeStroke(const std::vector<StrokeSample>& samples) {
    if (samples.empty()) return {};
    // The dot test measures from the first sample to the last one within kMaxStrokeSamples, and
    // upwards sums only negative dy. Any upward step therefore sends even a short stroke to the
    // table, while (100,100) to (125,130) with no upward step is a 点.
    const size_t kept = std::min(samples.size(), kMaxStrokeSamples);
    const StrokeSample first = samples.front(), last = samples[kept - 1];
    const std::vector<StrokeMovement> moves = MovementList(samples);
    int upwards = 0;
    for (const StrokeMovement& m : moves)
        if (m.dy < 0) upwards += m.dy;
    if (std::abs(last.x - first.x) < kDotReach && std::abs(last.y - first.y) < kDotReach && upwards == 0)
        return Utf8ToGbk("点");
    return StrokeNameOfDirectionCode(StrokeDirectionCode(moves));
}

}  // namespace szt
