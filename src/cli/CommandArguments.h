#pragma once
/// Reads a command's own arguments one at a time: options ("--name"), their values, whole
/// numbers in a range, and the positional arguments. A failed read leaves its one-line
/// message in Error().
///
///   CommandArguments args(c.options.arguments);
///   while (args.Next()) {
///       if (args.Is("--title")) {
///           if (!args.Value(o.title)) return error = args.Error(), false;
///       } else if (!args.Lesson(o.lessonFile)) {
///           return error = args.Error(), false;
///       }
///   }
#include <string>
#include <string_view>
#include <vector>

namespace szt {

class CommandArguments {
public:
    explicit CommandArguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    /// Moves to the next argument; false after the last.
    bool Next() { return ++position_ < arguments_.size(); }
    const std::string& Current() const { return arguments_[position_]; }
    bool Is(std::string_view option) const { return Current() == option; }
    bool IsOption() const { return Current().rfind("--", 0) == 0; }

    /// Takes the argument after the current option as its value.
    bool Value(std::string& into);
    /// Takes the value as a whole number from `min` to `max`; `message` says what is wanted.
    bool Number(long min, long max, const std::string& message, long& into);
    /// Takes the current argument, which no option claimed, as the LESSON file; an unknown
    /// option or a second LESSON is an error.
    bool Lesson(std::string& lessonFile);

    const std::string& Error() const { return error_; }

private:
    const std::vector<std::string>& arguments_;
    size_t position_ = static_cast<size_t>(-1);
    std::string error_;
};

}  // namespace szt
