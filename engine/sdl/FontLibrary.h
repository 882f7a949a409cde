#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

// The font files of one family. Faces that the family lacks fall back to the regular one, which
// SDL_ttf then emboldens or slants.
struct FontFiles {
    std::string regular, bold, italic, boldItalic;
    // Drawn for characters the family lacks (Chinese labels); empty when none is installed.
    std::string fallback;
};

// Finds the game's font and keeps one open TTF_Font per face and pixel size.
class FontLibrary {
public:
    // The environment variable that names another font: a .ttf/.otf file (used for every face) or
    // a folder holding a DejaVu-like family.
    static constexpr const char* kFontVariable = "CLUEWAY_FONT";
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    // The fallback for characters the family lacks: $CLUEWAY_FALLBACK_FONT, else the first of the
    // CJK fonts that Debian installs (fonts-wqy-microhei first).
    static constexpr const char* kFallbackVariable = "CLUEWAY_FALLBACK_FONT";
    static std::string DiscoverFallback();

    // Looks in `choice` when given, else $CLUEWAY_FONT, else the default DejaVu folder. Returns none
    // with the reason in *error when no readable font is found.
    static std::optional<FontFiles> Discover(std::string_view choice, std::string* error);

    explicit FontLibrary(FontFiles files) : m_Files(std::move(files)) {}

    // Null (logged once per face and size) when the file cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);
    // The fallback face at that size; null without a fallback.
    TTF_Font* GetFallback(int pixelSize, bool bold = false, bool italic = false);
    // Whether a character is drawn with the fallback: the family lacks it and the fallback has it.
    bool NeedsFallback(char32_t cp);
    const FontFiles& Files() const { return m_Files; }
    size_t OpenCount() const { return m_Fonts.size(); }

private:
    static std::optional<FontFiles> DiscoverFamily(std::string_view choice, std::string* error);
    // The file mapped into memory, once: FreeType then reads glyphs from memory instead of
    // seeking in the file for each (thousands of system calls when a screen's text is first laid
    // out), and only the pages it reads are ever brought in (a font is read in full by no one).
    struct Mapping {
        const unsigned char* data = nullptr;
        size_t size = 0;
        Mapping() = default;
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping();
    };
    const Mapping* Bytes(const std::string& file);

    FontFiles m_Files;
    // Before the fonts: they read from these until they close.
    std::map<std::string, Mapping> m_Bytes;
    std::map<std::tuple<int, bool, bool>, FontPtr> m_Fonts;
    std::map<std::tuple<int, bool, bool>, FontPtr> m_Fallbacks;
    std::map<char32_t, bool> m_NeedsFallback;
};

}  // namespace Engine::Sdl
