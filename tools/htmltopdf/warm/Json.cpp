#include "warm/Json.h"

#include <cstdio>
#include <cstdlib>

namespace szt {
namespace {

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<JsonValue> Document() {
        std::optional<JsonValue> v = Value(0);
        SkipBlanks();
        // Blanks may follow the value, anything else fails, as in {"a":1} x.
        if (!v || at_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    // Deep enough for any DevTools message; a bound keeps hostile nesting off the stack.
    static constexpr int kMaxDepth = 64;

    void SkipBlanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }

    // The cursor advances only on a match, so a cut word such as "tru" reaches the number scan,
    // which finds nothing and fails.
    bool Literal(std::string_view word) {
        if (s_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        // Depth grows by one per nested object or array, so 65 levels parse and a 66th fails; the
        // test's 1000 nested arrays stop here.
        if (depth > kMaxDepth) return std::nullopt;
        SkipBlanks();
        if (at_ >= s_.size()) return std::nullopt;
        JsonValue v;
        const char c = s_[at_];
        if (c == '{') return Object(depth);
        if (c == '[') return Array(depth);
        if (c == '"') {
            std::optional<std::string> text = String();
            if (!text) return std::nullopt;
            v.kind = JsonValue::Kind::String;
            v.text = std::move(*text);
            return v;
        }
        if (Literal("true") || Literal("false")) {
            v.kind = JsonValue::Kind::Bool;
            // The cursor now sits past the word, and only "true" ends in "ue".
            v.flag = s_[at_ - 1] == 'e' && s_[at_ - 2] == 'u';
            return v;
        }
        // A JsonValue starts as Null, so null needs no field set.
        if (Literal("null")) return v;
        const size_t start = at_;
        while (at_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[at_]) != std::string_view::npos) ++at_;
        if (at_ == start) return std::nullopt;
        std::string digits(s_.substr(start, at_ - start));
        char* end = nullptr;
        v.number = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() + digits.size()) return std::nullopt;
        v.kind = JsonValue::Kind::Number;
        return v;
    }

    std::optional<JsonValue> Object(int depth) {
        JsonValue v;
        v.kind = JsonValue::Kind::Object;
        ++at_;
        SkipBlanks();
        if (at_ < s_.size() && s_[at_] == '}') {
            ++at_;
            return v;
        }
        for (;;) {
            SkipBlanks();
            // After a comma the next member must start with a quote, so a trailing comma before }
            // fails.
            if (at_ >= s_.size() || s_[at_] != '"') return std::nullopt;
            std::optional<std::string> key = String();
            SkipBlanks();
            if (!key || at_ >= s_.size() || s_[at_] != ':') return std::nullopt;
            ++at_;
            std::optional<JsonValue> member = Value(depth + 1);
            if (!member) return std::nullopt;
            // A repeated key keeps its last value.
            v.members[*key] = std::move(*member);
            SkipBlanks();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == '}') {
                ++at_;
                return v;
            }
            return std::nullopt;
        }
    }

    std::optional<JsonValue> Array(int depth) {
        JsonValue v;
        v.kind = JsonValue::Kind::Array;
        ++at_;
        SkipBlanks();
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return v;
        }
        for (;;) {
            // In [1,] Value meets ']', which starts no value, so the array fails.
            std::optional<JsonValue> item = Value(depth + 1);
            if (!item) return std::nullopt;
            v.items.push_back(std::move(*item));
            SkipBlanks();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return v;
            }
            return std::nullopt;
        }
    }

    // Reads exactly four hex digits of either case, moving the cursor; fewer than four left fails.
    std::optional<unsigned> Hex4() {
        if (at_ + 4 > s_.size()) return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
            else return std::nullopt;
        }
        return value;
    }

    // U+00E9 gives 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
    static void AppendUtf8(std::string& out, char32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<std::string> String() {
        ++at_;  // the opening quote
        std::string out;
        while (at_ < s_.size()) {
            // Bytes other than quote and backslash, control bytes and raw UTF-8 included, are
            // copied as they are.
            const char c = s_[at_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) return std::nullopt;
            const char e = s_[at_++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::optional<unsigned> unit = Hex4();
                if (!unit) return std::nullopt;
                char32_t cp = *unit;
                // A surrogate pair stands for one code point beyond the first plane.
                if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(at_, 2) == "\\u") {
                    at_ += 2;
                    std::optional<unsigned> low = Hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        // Input that ends before the closing quote fails.
        return std::nullopt;
    }

    std::string_view s_;
    size_t at_ = 0;
};

}  // namespace

// Each dot-separated key descends one object level; a non-object on the way or a missing key gives
// nullptr, and an empty path returns this value. Keys containing a dot cannot be reached.
const JsonValue* JsonValue::Find(std::string_view path) const {
    const JsonValue* at = this;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (at->kind != Kind::Object) return nullptr;
        auto it = at->members.find(key);
        if (it == at->members.end()) return nullptr;
        at = &it->second;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}

std::string JsonValue::Text(std::string_view path) const {
    const JsonValue* v = Find(path);
    return v && v->kind == Kind::String ? v->text : std::string();
}

std::optional<JsonValue> ParseJson(std::string_view json) { return Reader(json).Document(); }

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace szt
