#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One column value of a preference row exactly as SQLite holds it, so that a row the store cannot
// read (a damaged or hand-edited file) is kept and copied byte for byte.
struct PrefValue {
    enum class Kind : std::uint8_t { Null = 0, Integer = 1, Real = 2, Text = 3, Blob = 4 };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // Text and Blob

    static PrefValue Int(std::int64_t v) { return {Kind::Integer, v, 0, {}}; }
    static PrefValue Real(double v) { return {Kind::Real, 0, v, {}}; }
    static PrefValue Text(std::string_view v) { return {Kind::Text, 0, 0, std::string(v)}; }
    bool operator==(const PrefValue&) const = default;
};

// A row: its type column and its value column.
struct PrefRow {
    PrefValue type;
    PrefValue value;
    bool operator==(const PrefRow&) const = default;
};

// A blind write: replaying it over any state gives the same result, so a log replayed over a
// database that already holds part of it ends in the same place.
struct PrefWrite {
    enum class Kind : std::uint8_t { Set = 1, Delete = 2, DeleteAll = 3 };
    Kind kind = Kind::Set;
    std::string key;
    PrefRow row;  // Set only
};

// The append-only file of preference writes kept beside the database ("<db>-writes-<generation>").
// A file is a header followed by records: payload length (4 bytes), CRC-32 of the payload
// (4 bytes), payload (the writes of one call or one write group). All integers little-endian.
namespace WriteLog {

inline constexpr std::string_view kHeader{"CWPREFS\x01", 8};
// A record longer than this is refused when written and read as damage.
inline constexpr std::size_t kMaxRecordBytes = 64u << 20;

// The framed record of these writes (empty when they would not fit in kMaxRecordBytes).
std::string Encode(std::span<const PrefWrite> writes);

struct Contents {
    std::vector<std::vector<PrefWrite>> records;
    // Bytes from the first record that is short, too long, fails its checksum or does not
    // decode; nothing after it is read. Zero for a whole file.
    std::size_t damagedBytes = 0;
    bool badHeader = false;  // not a log of ours (an empty or half-written header is no damage)
};
// Reads a log's bytes as outside data: every length is bounded; never throws.
Contents Parse(std::string_view bytes);

// The file of a generation beside the database, and the logs present there, oldest first.
std::string FileName(const std::string& dbPath, std::uint64_t generation);
struct Found {
    std::uint64_t generation;
    std::string path;
};
std::vector<Found> FindAll(const std::string& dbPath);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace WriteLog
}  // namespace Engine
