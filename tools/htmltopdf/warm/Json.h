#pragma once
/// Just enough JSON for the browser's DevTools messages: a reader into a plain tree and a
/// string quoter for writing commands.
///
///   std::optional<JsonValue> message = ParseJson(R"({"id":3,"result":{"data":"JVBERi0="}})");
///   const JsonValue* data = message->Find("result.data");   // data->text == "JVBERi0="
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;                        ///< Bool
    double number = 0;                        ///< Number
    std::string text;                         ///< String (UTF-8)
    std::vector<JsonValue> items;             ///< Array
    std::map<std::string, JsonValue> members; ///< Object

    /// The member at a dotted path of object keys ("result.sessionId"); null when absent.
    const JsonValue* Find(std::string_view path) const;
    /// The string at a path, or "" when it is absent or not a string.
    std::string Text(std::string_view path) const;
};

/// The value `json` holds; empty when it is not one complete JSON value.
std::optional<JsonValue> ParseJson(std::string_view json);

/// `text` (UTF-8) as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace szt
