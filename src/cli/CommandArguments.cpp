/*
 * Holds the reads of CommandArguments that can fail. Each advances or checks the shared position
 * and, on failure, leaves a one-line message in error_ for the caller to pass on.
 */
#include "cli/CommandArguments.h"

#include <cerrno>
#include <cstdlib>

namespace szt {

bool CommandArguments::Value(std::string& into) {
    // The current option must have an argument after it; when it is the last argument, the option
    // is named as needing a value and the position stays where it is.
    if (position_ + 1 >= arguments_.size()) {
        error_ = Current() + " needs a value";
        return false;
    }
    into = arguments_[++position_];
    return true;
}

bool CommandArguments::Number(long min, long max, const std::string& message, long& into) {
    std::string text;
    if (!Value(text)) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Refuses an empty value, trailing text such as "12x", an overflow of long and anything
    // outside [min, max]; the value's argument stays consumed.
    if (text.empty() || *end != '\0' || errno == ERANGE || n < min || n > max) {
        error_ = message;
        return false;
    }
    into = n;
    return true;
}

bool CommandArguments::Lesson(std::string& lessonFile) {
    if (IsOption()) {
        error_ = "unknown option: " + Current();
        return false;
    }
    if (!lessonFile.empty()) {
        error_ = "more than one LESSON";
        return false;
    }
    lessonFile = Current();
    return true;
}

}  // namespace szt
