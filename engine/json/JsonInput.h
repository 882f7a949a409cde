#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Engine {

// What a piece of outside text is. Each kind has its own size limit; all share one nesting limit.
enum class JsonKind {
    StoredValue,    // a JSON value kept in the preference store or a small state file
    CloudDocument,  // a document of the cloud store
    RemoteAnswer,   // the whole answer of a remote-configuration fetch
    RemoteValue,    // one remote-configuration value read as JSON
    RemoteState,    // the remote-configuration service's own state file
    Settings,       // settings.json
    Table,          // a configuration table
    Template,       // a view template
    Asset,          // another JSON asset (catalog, animator, mixer, atlas)
    Level,          // a level file, shipped or downloaded
    ServerAnswer,   // the answer of a game-server request
};

// The one way text from outside the program (files, stored values, answers) becomes JSON. The text
// is refused, with a message naming the source, the limit and where it was crossed, when it is
// larger than its kind's limit or nested deeper than MaxDepth (checked while parsing, so deep
// text never reaches a recursive walk). Accepted values are therefore at most MaxDepth deep, and
// code that walks them recursively may rely on it.
class JsonInput {
public:
    static constexpr int MaxDepth = 128;
    // At most this many characters of an offending value go into a message.
    static constexpr size_t QuoteLength = 200;

    static size_t MaxBytes(JsonKind kind);
    static const char* KindName(JsonKind kind);

    struct Result {
        std::optional<Json> value;
        std::string error;  // why not, when there is no value
        explicit operator bool() const { return value.has_value(); }
    };

    // Never throws.
    static Result Read(std::string_view text, JsonKind kind, std::string_view source);
    // As Read; throws JsonInputError with the message.
    static Json Parse(std::string_view text, JsonKind kind, std::string_view source);

    // A short, single-line form of a value or text for messages: at most QuoteLength characters
    // (then "..." and the full size), never more, whatever the value holds.
    static std::string Quote(const Json& value, size_t max = QuoteLength);
    static std::string QuoteText(std::string_view text, size_t max = QuoteLength);
};

class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
