#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

enum class TextEncoding { UTF8, UTF16BE, UTF16LE };

// File and folder helpers.
class FileTool {
public:
    // Create the folder of a file path, or the folder itself, when missing.
    static void CreatFilePath(const std::string& filePath);
    static void CreatPath(const std::string& path);
    // Deletes every sub-folder and file in the folder, keeping the folder. The safe form goes depth
    // first and ignores each failing delete.
    static void DeleteDirectory(const std::string& path);
    static void SafeDeleteDirectory(const std::string& path);
    // Recursive copy into a destination that is created; the safe form ignores failing file copies.
    static void CopyDirectory(const std::string& source, const std::string& destination);
    static void SafeCopyDirectory(const std::string& source, const std::string& destination);

    // The name without, or only, the part after its last "."; a name without "." is returned
    // whole by the first and empty by the second.
    static std::string RemoveExpandName(const std::string& name);
    static std::string GetExpandName(const std::string& name);
    static std::string GetFileNameByPath(const std::string& path);
    // The part after the last "/".
    static std::string GetFileNameBySring(const std::string& path);
    // Moves an existing file.
    static void ChangeFileName(const std::string& path, const std::string& newPath);

    // Reads the file in its detected encoding and writes it in the given one (over the source when
    // destination is empty). UTF-16 is written with its byte-order mark.
    static void ConvertFileEncoding(const std::string& source, const std::string& destination, TextEncoding encoding);
    // UTF-8 when the whole content is valid UTF-8, else by the byte-order mark (EF BB BF, FE FF,
    // FF FE), else the platform's default (UTF-8).
    static TextEncoding GetEncodingType(const std::string& fileName);
    static TextEncoding GetEncodingType(const std::vector<uint8_t>& content);
    // Lead and continuation bytes of sequences of up to six bytes; data that ends inside a sequence
    // throws.
    static bool IsUTF8Bytes(const std::vector<uint8_t>& data);

    // Calls handler for every file under path whose name ends with "." + extension (every file when
    // there is no extension); a failing handler is ignored.
    static void RecursionFileExecute(const std::string& path, const std::optional<std::string>& extension,
                                     const std::function<void(const std::filesystem::path&)>& handler);
    static std::vector<std::string> GetAllFileNamesByPath(const std::string& path,
                                                          const std::optional<std::vector<std::string>>& extensions);
    // True for no list; for an empty list only names without "."; else a name ending in "." + one.
    static bool ExpandFilter(const std::string& name, const std::optional<std::vector<std::string>>& extensions);
};

// Folder and file writers.
class FileUtils {
public:
    // False for an empty path; otherwise creates the folder, replaces the file and returns true.
    static bool CreateTextFile(const std::string& path, const std::string& text);
    static bool CreateFile(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace Framework
