#pragma once
/// Reading a command's input with a size limit, so that a directory, a device or an endless
/// stream gives a message instead of a crash or an exhausted memory.
///
///   std::string bytes, error;
///   if (!ReadInputFile("lesson.txt", kInputLimit, bytes, error)) std::cerr << error << "\n";
#include <cstddef>
#include <iosfwd>
#include <string>

namespace szt {

/// The largest input a command takes: far above any lesson, far below what a run can hold.
inline constexpr size_t kInputLimit = size_t{64} << 20;

/// Reads a regular file or a pipe of at most `limit` bytes. On failure sets `error` to one
/// line naming the file and the reason, and returns false.
bool ReadInputFile(const std::string& path, size_t limit, std::string& bytes, std::string& error);

/// Reads a stream to its end, at most `limit` bytes; false with `error` set otherwise.
bool ReadInputStream(std::istream& in, const std::string& name, size_t limit, std::string& bytes,
                     std::string& error);

}  // namespace szt
