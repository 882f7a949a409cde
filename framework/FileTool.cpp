/*
 * Creates, copies and deletes folders, splits file names, lists files by extension and converts
 * text between encodings. A conversion loads the whole file, picks its encoding, decodes it to one
 * 32-bit value per code point and encodes that for the target, so each pair of encodings shares
 * the same middle form. The byte helpers throw when a file cannot be opened, and the methods that
 * call them let the exception through.
 */
#include "framework/FileTool.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Framework {
namespace fs = std::filesystem;
namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Opening with trunc empties an existing file at once. ConvertFileEncoding has read the whole
    // source by then, which is what lets it write over the same file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Decoding starts at i so that the caller can skip a byte-order mark. A byte that cannot start a
// sequence, or a sequence cut off by the end of the data, yields U+FFFD and decoding resumes one
// byte later.
std::u32string DecodeUtf8(const std::vector<uint8_t>& b, size_t i) {
    std::u32string out;
    while (i < b.size()) {
        uint8_t c = b[i];
        // The number of continuation bytes that follow the lead byte; -1 marks 0x80 to 0xBF, which
        // cannot lead.
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        // The last continuation byte must lie inside the buffer: with 2 bytes in all, a lead 0xC3
        // at index 1 needs index 2 and is replaced. The added 1 keeps a single-byte character at
        // the end from failing this test.
        if (extra < 0 || i + size_t(extra) >= b.size() + (extra == 0 ? 1 : 0)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The shifted mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and
        // the mask 0x0F leaves 2; adding six bits per following byte gives 0x82, then 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (b[i + size_t(k)] & 0x3F);
        out += cp;
        i += size_t(extra) + 1;
    }
    return out;
}

std::u32string DecodeUtf16(const std::vector<uint8_t>& b, size_t i, bool bigEndian) {
    std::u32string out;
    auto unit = [&](size_t at) -> char16_t {
        return bigEndian ? char16_t((b[at] << 8) | b[at + 1]) : char16_t((b[at + 1] << 8) | b[at]);
    };
    // Works in whole two-byte units, so an odd last byte is dropped.
    for (; i + 1 < b.size(); i += 2) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            char16_t low = unit(i + 2);
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            out += char32_t(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            // Together with the loop's own step this moves past all four bytes of the pair.
            i += 2;
        } else {
            out += char32_t(u);
        }
    }
    return out;
}

std::vector<uint8_t> Encode(const std::u32string& text, TextEncoding e) {
    std::vector<uint8_t> out;
    // UTF-8 is written without a byte-order mark, so a file that had one loses it in conversion.
    if (e == TextEncoding::UTF8) {
        for (char32_t cp : text) {
            if (cp < 0x80) {
                out.push_back(uint8_t(cp));
            } else if (cp < 0x800) {
                out.push_back(uint8_t(0xC0 | (cp >> 6)));
                out.push_back(uint8_t(0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                // Three-byte form, the reverse of DecodeUtf8: 0x20AC becomes E2 82 AC.
                out.push_back(uint8_t(0xE0 | (cp >> 12)));
                out.push_back(uint8_t(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(uint8_t(0x80 | (cp & 0x3F)));
            } else {
                out.push_back(uint8_t(0xF0 | (cp >> 18)));
                out.push_back(uint8_t(0x80 | ((cp >> 12) & 0x3F)));
                out.push_back(uint8_t(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(uint8_t(0x80 | (cp & 0x3F)));
            }
        }
        return out;
    }
    bool be = e == TextEncoding::UTF16BE;
    auto put = [&](char16_t u) {
        out.push_back(uint8_t(be ? u >> 8 : u & 0xFF));
        out.push_back(uint8_t(be ? u & 0xFF : u >> 8));
    };
    // Sent through put, the mark comes out as FE FF or FF FE to match the byte order, and
    // GetEncodingType can recognise the file later.
    put(0xFEFF);
    for (char32_t cp : text) {
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction: 0x1F600 becomes 0xF600, whose upper
            // ten bits give D83D and lower ten give DE00.
            cp -= 0x10000;
            put(char16_t(0xD800 + (cp >> 10)));
            put(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            put(char16_t(cp));
        }
    }
    return out;
}

}  // namespace

void FileTool::CreatFilePath(const std::string& filePath) {
    auto parent = fs::path(filePath).parent_path();
    // A bare file name has no parent, so there is no folder to create.
    if (!parent.empty()) fs::create_directories(parent);
}

void FileTool::CreatPath(const std::string& path) { fs::create_directories(path); }

void FileTool::DeleteDirectory(const std::string& path) {
    // Throws when the folder is missing or an entry cannot be removed; entries not yet reached
    // then stay.
    for (auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
}

void FileTool::SafeDeleteDirectory(const std::string& path) {
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(path, ec)) {
        if (entry.is_directory(ec)) {
            // fs::remove deletes a directory only when it is empty, so the contents go first. A
            // folder that still holds an undeletable file stays.
            SafeDeleteDirectory(entry.path().string());
            fs::remove(entry.path(), ec);
        } else {
            fs::remove(entry.path(), ec);
        }
    }
}

void FileTool::CopyDirectory(const std::string& source, const std::string& destination) {
    fs::create_directories(destination);
    // Merges into the destination: files of the same name are replaced, and files found only there
    // are kept.
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FileTool::SafeCopyDirectory(const std::string& source, const std::string& destination) {
    std::error_code ec;
    fs::create_directories(destination, ec);
    for (auto& entry : fs::recursive_directory_iterator(source, ec)) {
        // Rebuilds the entry's place under the destination: source "a", entry "a/b/c.txt" and
        // destination "d" give "d/b/c.txt". The walk reaches a folder before its contents, so the
        // target folder is made before files are copied into it.
        auto target = fs::path(destination) / fs::relative(entry.path(), source, ec);
        if (entry.is_directory(ec))
            fs::create_directories(target, ec);
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
    }
}

std::string FileTool::RemoveExpandName(const std::string& name) {
    // Only the last dot counts: "pic.tar.gz" gives "pic.tar". Pass a name without folders, since
    // "a.b/c" would give "a".
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FileTool::GetExpandName(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string FileTool::GetFileNameByPath(const std::string& path) { return fs::path(path).filename().string(); }

std::string FileTool::GetFileNameBySring(const std::string& path) {
    // Splits at "/" alone on every platform, whereas GetFileNameByPath follows the platform's own
    // separators.
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void FileTool::ChangeFileName(const std::string& path, const std::string& newPath) {
    // A missing path is silently skipped, but a rename that fails throws.
    if (fs::exists(path)) fs::rename(path, newPath);
}

bool FileTool::IsUTF8Bytes(const std::vector<uint8_t>& data) {
    int pending = 0;  // continuation bytes still expected
    for (uint8_t c : data) {
        if (pending == 0) {
            if (c >= 0x80) {
                int lead = 0;
                // Counts the leading one bits, which is the sequence length: 0xE2 gives 3, so two
                // continuation bytes must follow. A count of 1 is a stray continuation byte; 0xFE
                // and 0xFF count 7 and 8, so a UTF-16 mark fails at its first byte.
                for (uint8_t mask = 0x80; c & mask; mask >>= 1) ++lead;
                if (lead == 1 || lead > 6) return false;
                pending = lead - 1;
            }
        } else {
            if ((c & 0xC0) != 0x80) return false;
            --pending;
        }
    }
    // Separates data that merely ends too early from data that is invalid; GetEncodingType catches
    // this and goes on to the marks.
    if (pending > 0) throw std::runtime_error("非预期的byte格式");
    return true;
}

TextEncoding FileTool::GetEncodingType(const std::vector<uint8_t>& b) {
    try {
        if (IsUTF8Bytes(b)) return TextEncoding::UTF8;
    } catch (const std::exception&) {
        // Cut short inside a sequence: decide by the first bytes.
    }
    // Reached only when the content failed the check above, so this keeps a marked file as UTF-8
    // even if a later byte is malformed or missing.
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return TextEncoding::UTF8;
    // The byte-order marks alone decide: a third byte would tie the answer to the first character.
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return TextEncoding::UTF16BE;
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return TextEncoding::UTF16LE;
    return TextEncoding::UTF8;  // the platform's default
}

TextEncoding FileTool::GetEncodingType(const std::string& fileName) { return GetEncodingType(ReadBytes(fileName)); }

void FileTool::ConvertFileEncoding(const std::string& source, const std::string& destination, TextEncoding encoding) {
    auto bytes = ReadBytes(source);
    TextEncoding from = GetEncodingType(bytes);
    std::u32string text;
    if (from == TextEncoding::UTF8) {
        size_t start = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
        text = DecodeUtf8(bytes, start);
    } else {
        // UTF-16 is reported only when its mark was found, so the first two bytes can be skipped
        // without another test.
        text = DecodeUtf16(bytes, 2, from == TextEncoding::UTF16BE);
    }
    WriteBytes(destination.empty() ? source : destination, Encode(text, encoding));
}

void FileTool::RecursionFileExecute(const std::string& path, const std::optional<std::string>& extension,
                                    const std::function<void(const fs::path&)>& handler) {
    // With the error code, a path that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : fs::recursive_directory_iterator(path, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (extension && !extension->empty()) {
            // The dot is added here, so pass "png" and not ".png".
            std::string suffix = "." + *extension;
            if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
        }
        try {
            handler(entry.path());
        } catch (...) {
        }
    }
}

std::vector<std::string> FileTool::GetAllFileNamesByPath(const std::string& path,
                                                         const std::optional<std::vector<std::string>>& extensions) {
    std::vector<std::string> names;
    std::error_code ec;
    // The filter sees the bare file name, while the result receives the entry's path including its
    // folders.
    for (auto& entry : fs::recursive_directory_iterator(path, ec))
        if (entry.is_regular_file(ec) && ExpandFilter(entry.path().filename().string(), extensions))
            names.push_back(entry.path().string());
    return names;
}

bool FileTool::ExpandFilter(const std::string& name, const std::optional<std::vector<std::string>>& extensions) {
    if (!extensions) return true;
    if (extensions->empty()) return name.find('.') == std::string::npos;
    for (const auto& ext : *extensions) {
        // The comparison is case-sensitive: "A.PNG" does not match "png".
        std::string suffix = "." + ext;
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    return false;
}

bool FileUtils::CreateTextFile(const std::string& path, const std::string& text) {
    return CreateFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool FileUtils::CreateFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    // The folder must come first, because opening an output stream does not create missing
    // folders.
    FileTool::CreatFilePath(path);
    WriteBytes(path, bytes);
    return true;
}

}  // namespace Framework
