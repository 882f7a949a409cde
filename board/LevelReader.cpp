/*
 * Reads level text in stages, each running only when the one before found no fault: UTF-8 check,
 * JSON parse, shape check, conversion to the record, then the rules of LevelChecker. The shape
 * check goes first so that wrong types are reported together by key instead of as the first
 * exception from the conversion. Shipped levels load their text asset and then join the same path.
 * Whichever stage refuses, the result carries the source and the faults but no record.
 */
#include "board/LevelReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "board/LevelChecker.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/JsonInput.h"

namespace {

using Faults = std::vector<std::string>;

// The byte offset of the first byte that is not part of well-formed UTF-8, or npos.
size_t FirstBadUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length: 0xE2 has the top four bits 1110
        // and starts three bytes. A stray continuation byte such as 0x80 matches no pattern and
        // gets 0.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, which keeps the loop below
        // inside the view.
        if (len == 0 || i + len > text.size()) return i;
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return i;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // A code point must use its shortest form: C0 AF decodes to 0x2F, which fits one byte, so
        // it is refused. Surrogates and values above 0x10FFFF are refused below for the same
        // reason: they are not valid UTF-8.
        bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string_view::npos;
}

// "a string", "an object", "null".
std::string A(const Engine::Json& v) {
    if (v.is_null()) return "null";
    std::string name = v.type_name();
    return (name == "object" || name == "array" ? "an " : "a ") + name;
}

std::string Key(const char* key) { return std::string("\"") + key + "\""; }

// A missing key passes, here and in Text and Flag; only a present value of the wrong kind is a
// fault.
void WholeNumber(const Engine::Json& obj, const char* key, const std::string& where, Faults& faults) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    const auto& v = *it;
    std::string name = where + Key(key);
    if (!v.is_number()) {
        faults.push_back(name + " is " + A(v) + ", not a whole number");
        return;
    }
    bool fits = true;
    // Unsigned values are tested first because the JSON library counts them as integers too, and a
    // value above the int64 range would change when read as signed.
    if (v.is_number_unsigned()) {
        fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    } else if (v.is_number_integer()) {
        fits = std::in_range<int>(v.get<int64_t>());
    } else {
        double d = v.get<double>();
        // A float with no fraction is accepted, so 7.0 passes and 7.5 is refused. A value such as
        // 1e20 has no fraction either and falls through to the range test, which reports that it
        // does not fit.
        if (std::isfinite(d) && d != std::floor(d)) {
            faults.push_back(name + " " + v.dump() + " is not a whole number");
            return;
        }
        fits = std::isfinite(d) && d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max());
    }
    if (!fits) faults.push_back(name + " " + v.dump() + " does not fit a whole number of the record");
}

// Null is accepted as well as a string, since the level's JSON writes an unset text as null.
void Text(const Engine::Json& obj, const char* key, const std::string& where, Faults& faults) {
    auto it = obj.find(key);
    if (it != obj.end() && !it->is_string() && !it->is_null())
        faults.push_back(where + Key(key) + " is " + A(*it) + ", not a text");
}

// Unlike a text, a flag may not be null: it is either left out or a real boolean.
void Flag(const Engine::Json& obj, const char* key, const std::string& where, Faults& faults) {
    auto it = obj.find(key);
    if (it != obj.end() && !it->is_boolean())
        faults.push_back(where + Key(key) + " is " + A(*it) +
                         ", not true or false");
}

}  // namespace

std::string LevelReadResult::Error() const {
    if (faults.empty()) return {};
    std::string out = source + ": ";
    // Faults are joined with "; " between them only, so two faults read "level.txt: first;
    // second".
    for (size_t i = 0; i < faults.size(); ++i) out += (i ? "; " : "") + faults[i];
    return out;
}

// Faults are gathered across all keys and entries rather than stopping at the first. Only a root
// that is not an object, or "Questions" that is missing or not an array, ends the check early,
// because nothing further can be looked up.
std::vector<std::string> LevelReader::CheckShape(const Engine::Json& json) {
    Faults faults;
    if (!json.is_object()) {
        faults.push_back("not a JSON object but " + A(json));
        return faults;
    }
    for (const char* key : {"ID", "SizeRow", "SizeCol", "version"}) WholeNumber(json, key, "", faults);
    for (const char* key : {"Theme", "ThemeImage"}) Text(json, key, "", faults);
    Flag(json, "IsForcedUpdate", "", faults);
    if (auto it = json.find("ChooseThemes"); it != json.end() && !it->is_null()) {
        bool ok = it->is_array();
        if (ok)
            for (const auto& e : *it) ok = ok && e.is_string();
        if (!ok) faults.push_back("\"ChooseThemes\" is not a list of texts");
    }
    auto questions = json.find("Questions");
    if (questions == json.end()) {
        faults.push_back("\"Questions\" is missing");
        return faults;
    }
    if (!questions->is_array()) {
        faults.push_back("\"Questions\" is " + A(*questions) + ", not a list of questions");
        return faults;
    }
    size_t entry = 0;
    for (const auto& q : *questions) {
        // Entries are numbered from 1 in the messages, so the first question is "entry 1".
        std::string where = "entry " + std::to_string(++entry) + " of \"Questions\": ";
        if (!q.is_object()) {
            faults.push_back(where + A(q) + ", not a question");
            // The key checks need an object, so a bad entry gets one fault and the next entry is
            // checked.
            continue;
        }
        for (const char* key : {"ID", "PosX", "PosY", "Type", "banLetter", "VerticalWordGroup", "WordIndexInVerticalGroup",
                                "Number"})
            WholeNumber(q, key, where, faults);
        for (const char* key : {"Clue", "Answer", "wordSplit", "SpriteName"}) Text(q, key, where, faults);
        Flag(q, "IsCoineWord", where, faults);
    }
    return faults;
}

LevelReadResult LevelReader::FromJson(const Engine::Json& json, std::string source, int expectedId) {
    LevelReadResult result;
    result.source = std::move(source);
    result.faults = CheckShape(json);
    // The conversion below relies on the types checked here, so a misshapen JSON never reaches it.
    if (!result.faults.empty()) return result;
    ThemedPuzzleLevel level;
    try {
        level = json.get<ThemedPuzzleLevel>();
    } catch (const std::exception& e) {
        result.faults.push_back(std::string("unreadable: ") + e.what());
        return result;
    }
    result.faults = LevelChecker::Check(level, expectedId);
    // The record is handed over only when no rule is broken, which keeps the result's truth value
    // and an empty fault list in step.
    if (result.faults.empty()) result.level = std::move(level);
    return result;
}

LevelReadResult LevelReader::Read(std::string_view text, std::string source, int expectedId) {
    LevelReadResult refused;
    refused.source = source;
    // The mark is removed before the UTF-8 check, so the byte number in the fault below counts
    // from the first byte after it, starting at 1.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (size_t bad = FirstBadUtf8(text); bad != std::string_view::npos) {
        refused.faults.push_back("not UTF-8 text (byte " + std::to_string(bad + 1) + ")");
        return refused;
    }
    auto parsed = Engine::JsonInput::Read(text, Engine::JsonKind::Level, source);
    if (!parsed) {
        // The message names the source and kind first ("Levels/7.txt (level): ..."); the result
        // names the source itself.
        std::string why = parsed.error;
        // The prefix is cut only if the message really begins with this source: "Levels/7.txt
        // (level): bad value" becomes "bad value", and a message in another form stays whole.
        if (auto cut = why.find("): "); why.starts_with(source + " (") && cut != std::string::npos) why.erase(0, cut + 3);
        // Without the parser library's own tag ("[json.exception.parse_error.101] ").
        if (auto tag = why.find("[json.exception."); tag != std::string::npos)
            if (auto close = why.find("] ", tag); close != std::string::npos) why.erase(tag, close + 2 - tag);
        refused.faults.push_back(why);
        return refused;
    }
    return FromJson(*parsed.value, std::move(source), expectedId);
}

LevelReadResult LevelReader::ReadShipped(int levelId) {
    std::string address = "Levels/" + std::to_string(levelId) + ".txt";
    std::string error;
    auto asset = Engine::Assets::LoadNow<Engine::TextAsset>(address, &error);
    if (!asset) {
        LevelReadResult refused;
        refused.source = address;
        refused.faults.push_back(error);
        return refused;
    }
    // The id from the address is also the expected id, so a text stored under another level's
    // number is refused.
    return Read(asset->Text(), address, levelId);
}
