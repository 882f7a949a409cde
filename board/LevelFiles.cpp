/*
 * Turns a list of paths into fault lines, loading the tables once and then handing each level text
 * to LevelReader and, if that yields a record, to LevelChecker's shipped rules. Table faults go
 * into the same list as level faults and come first, because the tables are loaded before the
 * first path is looked at. A folder is checked file by file and then compared with the levels the
 * city tables name; a single file skips that comparison. Nothing stops at the first fault, so one
 * run reports as much as it can.
 */
#include "board/LevelFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "board/LevelChecker.h"
#include "board/LevelReader.h"
#include "config/CityConfig.h"
#include "config/ConfigJson.h"
#include "config/RebusPictureCollectionConfig.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The tables the shipped rules read; problems become fault lines of the table files.
struct Tables {
    std::set<int> cityLevels;
    LevelChecker::ShippedRules rules;
};

// A table that cannot be read or parsed adds one fault and comes back empty, so the run goes on
// with the remaining tables and the level files.
template <class T>
std::vector<T> LoadTable(const fs::path& file, std::vector<std::string>& faults) {
    auto text = ReadFile(file);
    if (!text) {
        faults.push_back(file.string() + ": cannot be read");
        return {};
    }
    try {
        return Config::TableFromText<T>(*text, file.filename().string());
    } catch (const std::exception& e) {
        faults.push_back(file.string() + ": " + e.what());
        return {};
    }
}

Tables LoadTables(const std::string& assetRoot, std::vector<std::string>& faults) {
    Tables t;
    t.rules.assetRoot = assetRoot;
    fs::path config = fs::path(assetRoot) / "Config";
    // Every region's world: British players and the others share the levels.
    for (const char* region : {"us", "gb"})
        for (const auto& city :
             LoadTable<Config::CityConfig>(config / ("cityconfig_android_" + std::string(region) + "_a.json"), faults))
            for (int id = city.StartLevel; id <= city.EndLevel && id - city.StartLevel < 1000; ++id) t.cityLevels.insert(id);
    t.rules.rebus = LoadTable<Config::RebusPictureCollectionConfig>(config / "android_rebuspicturecollectionconfig_a.json", faults);
    return t;
}

std::optional<int> IdOfFileName(const fs::path& file) {
    std::string stem = file.stem().string();
    int id = 0;
    auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // Comparing with the printed number leaves one spelling per level: "7" gives 7, while "007"
    // and "+7" are refused, as are "7a", "0" and a number too large for int.
    if (ec != std::errc() || end != stem.data() + stem.size() || id < 1 || std::to_string(id) != stem) return std::nullopt;
    return id;
}

void CheckFile(const fs::path& file, const Tables& tables, std::vector<std::string>& faults) {
    std::string name = file.string();
    auto id = IdOfFileName(file);
    if (!id) {
        faults.push_back(name + ": the file name is not a level ID (\"7.txt\" holds level 7)");
        return;
    }
    auto text = ReadFile(file);
    if (!text) {
        faults.push_back(name + ": cannot be read");
        return;
    }
    auto read = LevelReader::Read(*text, name, *id);
    for (const auto& f : read.faults) faults.push_back(name + ": " + f);
    // Without a record there is nothing for the shipped rules to check; the reader's faults have
    // already been copied.
    if (!read) return;
    for (const auto& f : LevelChecker::CheckShipped(*read.level, tables.rules)) faults.push_back(name + ": " + f);
}

}  // namespace

std::vector<std::string> LevelFiles::Check(const std::vector<std::string>& paths, const std::string& assetRoot) {
    std::vector<std::string> faults;
    Tables tables = LoadTables(assetRoot, faults);
    for (const auto& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
            // Numbered files come first in numeric order, so 9.txt precedes 10.txt; the other
            // names follow in path order.
            std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
                auto ia = IdOfFileName(a), ib = IdOfFileName(b);
                if (ia && ib) return *ia < *ib;
                if (ia || ib) return bool(ia);
                return a < b;
            });
            std::set<int> present;
            for (const auto& file : files) {
                // The id counts as present even if the file then fails its check, so a faulty
                // level is not also reported as having no file.
                if (auto id = IdOfFileName(file)) present.insert(*id);
                CheckFile(file, tables, faults);
            }
            for (int id : tables.cityLevels)
                if (!present.contains(id))
                    faults.push_back(path + ": level " + std::to_string(id) + " of the city tables has no file " +
                                     std::to_string(id) + ".txt");
        } else if (fs::is_regular_file(path, ec)) {
            CheckFile(path, tables, faults);
        } else {
            faults.push_back(path + ": no such file or folder");
        }
    }
    return faults;
}
