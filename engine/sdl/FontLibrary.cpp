/*
 * Finds the font files on disk, then opens them on demand and keeps them open. Discover picks the
 * family and adds a fallback file; the resulting FontFiles is what a FontLibrary is built from.
 * Get and GetFallback look in their own cache first, and on a miss open the font over the bytes
 * that Bytes has mapped, so the sizes of one file share one mapping. NeedsFallback asks both fonts
 * which of them has a character. Failures are cached like successes and are not tried again.
 */
#include "engine/sdl/FontLibrary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/runtime/Log.h"

namespace Engine::Sdl {
namespace fs = std::filesystem;
namespace {

// A path that is missing or cannot be examined counts as no font, without an exception. The
// extension must match exactly, so .Ttf and .ttc are refused.
bool IsFontFile(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    auto ext = p.extension().string();
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

// The first of the names that exists in the folder, else empty.
std::string FirstIn(const fs::path& folder, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (IsFontFile(folder / n)) return (folder / n).string();
    return {};
}

// The regular face decides whether a known family is there. The other faces are looked up
// separately and stay empty when absent, which Get makes up for with a synthesised style.
std::optional<FontFiles> FromFolder(const fs::path& folder) {
    FontFiles f;
    f.regular = FirstIn(folder, {"DejaVuSans.ttf", "LiberationSans-Regular.ttf", "NotoSans-Regular.ttf",
                                 "FreeSans.ttf"});
    if (f.regular.empty()) {
        // Any font in the folder, in name order so the choice is the same on every run.
        std::error_code ec;
        std::vector<fs::path> found;
        // A folder that cannot be opened gives an empty walk through ec, and so no font.
        for (auto& e : fs::directory_iterator(folder, ec))
            if (IsFontFile(e.path())) found.push_back(e.path());
        if (found.empty()) return std::nullopt;
        std::sort(found.begin(), found.end());
        f.regular = found.front().string();
        return f;
    }
    f.bold = FirstIn(folder, {"DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf", "NotoSans-Bold.ttf", "FreeSansBold.ttf"});
    f.italic = FirstIn(folder, {"DejaVuSans-Oblique.ttf", "LiberationSans-Italic.ttf", "NotoSans-Italic.ttf",
                                "FreeSansOblique.ttf"});
    f.boldItalic = FirstIn(folder, {"DejaVuSans-BoldOblique.ttf", "LiberationSans-BoldItalic.ttf",
                                    "NotoSans-BoldItalic.ttf", "FreeSansBoldOblique.ttf"});
    return f;
}

}  // namespace

// A variable that is empty or names no regular file is passed over for the list. The extension is
// not checked here, as IsFontFile would refuse the .ttc collections.
std::string FontLibrary::DiscoverFallback() {
    std::error_code ec;
    if (const char* env = std::getenv(kFallbackVariable); env && *env)
        if (fs::is_regular_file(env, ec)) return env;
    for (const char* f : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
        if (fs::is_regular_file(f, ec)) return f;
    return {};
}

std::optional<FontFiles> FontLibrary::Discover(std::string_view choice, std::string* error) {
    auto found = DiscoverFamily(choice, error);
    if (found) found->fallback = DiscoverFallback();
    return found;
}

// The choice comes before the variable, and the variable before the default folder; an empty
// variable counts as unset. A named place without a font is an error and does not lead on to the
// default folder.
std::optional<FontFiles> FontLibrary::DiscoverFamily(std::string_view choice, std::string* error) {
    std::string wanted(choice);
    if (wanted.empty())
        if (const char* env = std::getenv(kFontVariable)) wanted = env;
    fs::path where = wanted.empty() ? fs::path(kDefaultFolder) : fs::path(wanted);

    std::error_code ec;
    // Only the regular face is set, so Get derives bold and italic from this one file.
    if (IsFontFile(where)) return FontFiles{where.string(), {}, {}, {}};
    if (fs::is_directory(where, ec))
        if (auto f = FromFolder(where)) return f;
    if (error) {
        *error = "no font found at " + where.string();
        *error += wanted.empty() ? " (install fonts-dejavu-core, or set " + std::string(kFontVariable) +
                                       " to a .ttf file)"
                                 : " (" + std::string(kFontVariable) + " must name a .ttf/.otf file or a folder of them)";
    }
    return std::nullopt;
}

FontLibrary::Mapping::~Mapping() {
    if (data) ::munmap(const_cast<unsigned char*>(data), size);
}

// The entry is added before the file is opened and stays without data on failure, so later calls
// return null at once. Map nodes do not move, so the returned pointer holds while other files are
// added.
const FontLibrary::Mapping* FontLibrary::Bytes(const std::string& file) {
    auto [it, added] = m_Bytes.try_emplace(file);
    if (added) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // An empty file cannot be mapped, and SDL_RWFromConstMem takes the size as an int, hence
        // the upper limit.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT_MAX) {
            void* at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                it->second.data = static_cast<const unsigned char*>(at);
                it->second.size = size_t(st.st_size);
            }
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
    }
    return it->second.data ? &it->second : nullptr;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second.get();

    // The address of the chosen string matters below: if it is still the regular one, the wanted
    // style is synthesised. Bold italic without a file of its own starts from the regular face,
    // even when a bold file exists.
    const std::string* file = &m_Files.regular;
    if (bold && italic && !m_Files.boldItalic.empty()) file = &m_Files.boldItalic;
    else if (bold && !italic && !m_Files.bold.empty()) file = &m_Files.bold;
    else if (italic && !bold && !m_Files.italic.empty()) file = &m_Files.italic;
    FontPtr font;
    if (const auto* bytes = Bytes(*file))
        font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, int(bytes->size)), 1, pixelSize));
    if (!font) {
        Log::Error("could not open the font " + *file + ": " + TTF_GetError());
    } else if (file == &m_Files.regular && (bold || italic)) {
        // The family has no such face: let SDL_ttf synthesise it.
        TTF_SetFontStyle(font.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    TTF_Font* raw = font.get();
    m_Fonts.emplace(key, std::move(font));  // a failure is kept too, so it is reported once
    return raw;
}

// There is a single fallback file, so bold and italic are always synthesised. It has its own cache
// because its keys are the same as those of Get.
TTF_Font* FontLibrary::GetFallback(int pixelSize, bool bold, bool italic) {
    if (m_Files.fallback.empty()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = m_Fallbacks.find(key); it != m_Fallbacks.end()) return it->second.get();
    FontPtr font;
    if (const auto* bytes = Bytes(m_Files.fallback))
        font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, int(bytes->size)), 1, pixelSize));
    if (!font)
        Log::Error("could not open the fallback font " + m_Files.fallback + ": " + TTF_GetError());
    else if (bold || italic)
        TTF_SetFontStyle(font.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_Font* raw = font.get();
    m_Fallbacks.emplace(key, std::move(font));
    return raw;
}

// The answer is cached for each character. ASCII goes to the family without a lookup, and a
// character that neither font has stays with the family too.
bool FontLibrary::NeedsFallback(char32_t cp) {
    if (cp < 0x80 || m_Files.fallback.empty()) return false;
    auto it = m_NeedsFallback.find(cp);
    if (it != m_NeedsFallback.end()) return it->second;
    constexpr int kProbeSize = 32;
    // Which glyphs a font has does not depend on its size, so one size answers for all. The probe
    // fonts stay in the caches, where OpenCount includes the family's.
    TTF_Font* primary = Get(kProbeSize);
    TTF_Font* fallback = GetFallback(kProbeSize);
    bool needs = fallback && !(primary && TTF_GlyphIsProvided32(primary, uint32_t(cp))) &&
                 TTF_GlyphIsProvided32(fallback, uint32_t(cp));
    m_NeedsFallback.emplace(cp, needs);
    return needs;
}

}  // namespace Engine::Sdl
