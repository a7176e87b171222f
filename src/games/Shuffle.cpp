#include "games/Shuffle.h"

#include <ctime>
#include <optional>
#include <random>

namespace szt {

unsigned ClockDraw(unsigned attempt) {
    std::minstd_rand draw(static_cast<unsigned>(std::time(nullptr)) + attempt * attempt);
    return static_cast<unsigned>(draw());
}

std::vector<std::string> ShuffleList(const std::vector<std::string>& items, const ShuffleDraw& draw) {
    const size_t n = items.size();
    std::vector<std::optional<std::string>> slots(n);
    for (const auto& item : items) {
        // Within one second the clock's draws repeat; past a few hundred misses the item
        // takes the first free slot, so a shuffle always ends.
        size_t slot = n;
        for (unsigned attempt = 0; attempt < 512; ++attempt) {
            const size_t r = draw(attempt) % n;
            if (!slots[r]) {
                slot = r;
                break;
            }
        }
        if (slot == n)
            for (slot = 0; slots[slot]; ++slot) {
            }
        slots[slot] = item;
    }
    std::vector<std::string> out;
    out.reserve(n);
    for (auto& s : slots) out.push_back(std::move(*s));
    return out;
}

}  // namespace szt
