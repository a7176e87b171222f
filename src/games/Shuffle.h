#pragma once
/// The games' shuffle: every item, in input order, goes to a random free slot of the output.
///
///   ShuffleList(items, ClockDraw);                   // the program's: seeded from the clock
///   ShuffleList(items, [&](unsigned) { return rng(); });  // a test's fixed sequence
#include <functional>
#include <string>
#include <vector>

namespace szt {

/// A random number for the `attempt`-th try (from 0) of placing one item.
using ShuffleDraw = std::function<unsigned(unsigned attempt)>;

/// The items in shuffled order.
std::vector<std::string> ShuffleList(const std::vector<std::string>& items, const ShuffleDraw& draw);

/// The program's draw: a generator seeded with the clock's seconds plus the square of the
/// attempt, drawn once.
unsigned ClockDraw(unsigned attempt);

}  // namespace szt
