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
};

// Finds the game's font and keeps one open TTF_Font per face and pixel size.
class FontLibrary {
public:
    // The environment variable that names another font: a .ttf/.otf file (used for every face) or
    // a folder holding a DejaVu-like family.
    static constexpr const char* kFontVariable = "CLUEWAY_FONT";
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";

    // Looks in `choice` when given, else $CLUEWAY_FONT, else the default DejaVu folder. Returns none
    // with the reason in *error when no readable font is found.
    static std::optional<FontFiles> Discover(std::string_view choice, std::string* error);

    explicit FontLibrary(FontFiles files) : m_Files(std::move(files)) {}

    // Null (logged once per face and size) when the file cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);
    const FontFiles& Files() const { return m_Files; }
    size_t OpenCount() const { return m_Fonts.size(); }

private:
    // The file's bytes, read once: FreeType then reads glyphs from memory instead of seeking in
    // the file for each (thousands of system calls when a screen's text is first laid out).
    const std::vector<unsigned char>* Bytes(const std::string& file);

    FontFiles m_Files;
    // Before the fonts: they read from these until they close.
    std::map<std::string, std::vector<unsigned char>> m_Bytes;
    std::map<std::tuple<int, bool, bool>, FontPtr> m_Fonts;
};

}  // namespace Engine::Sdl
