#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "engine/json/Json.h"

// The outcome of reading one level text: the record, or the faults that refused it.
struct LevelReadResult {
    std::optional<ThemedPuzzleLevel> level;
    // Where the text came from ("Levels/7.txt", "level.txt", a stored key).
    std::string source;
    std::vector<std::string> faults;

    explicit operator bool() const { return level.has_value(); }
    // "source: fault; fault", or empty when the level was read.
    std::string Error() const;
};

// The one reader of level text, for shipped levels, downloaded level files and the stored playing
// copy: parse, then check every rule of LevelChecker. Never throws; a refused text yields no
// record, never a half-filled one.
class LevelReader {
public:
    // UTF-8 JSON text, a leading byte-order mark allowed, within the size and nesting limits of
    // outside JSON (Engine::JsonInput). expectedId > 0 refuses another level id.
    static LevelReadResult Read(std::string_view text, std::string source, int expectedId = 0);
    // The same for text already parsed (a stored JSON value).
    static LevelReadResult FromJson(const Engine::Json& json, std::string source, int expectedId = 0);
    // The shipped text asset "Levels/{id}.txt", read in this call through the asset system.
    static LevelReadResult ReadShipped(int levelId);

    // The faults of the JSON's shape: an object whose keys have the record's types, "Questions" an
    // array of objects, whole numbers that fit. Empty when from_json can read it.
    static std::vector<std::string> CheckShape(const Engine::Json& json);
};
