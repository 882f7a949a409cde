/*
 * Turns groups of preference writes into checksummed binary records and reads them back from bytes
 * that may be cut short or damaged. Encode builds one framed record through the Put helpers; Parse
 * checks the header, then walks the frames, verifying each checksum before Decode unpacks the
 * payload through Reader. The Put helpers and Reader must mirror each other field by field, or
 * existing logs stop being readable. FileName and FindAll share one naming scheme, so a log
 * created under the first is found by the second.
 */
#include "engine/storage/WriteLog.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace Engine::WriteLog {
namespace {

// Entry i is the remainder after pushing the byte i through eight steps of the bit-reversed CRC-32
// polynomial, which lets Crc32 take a byte at a time. For i = 128, seven plain shifts bring the
// bit down to 1 and the eighth step yields 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

constexpr std::size_t kFrameBytes = 8;

// Shifting instead of copying memory fixes the byte order whatever the processor: 258 is written
// as 02 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutBytes(std::string& out, std::string_view bytes) {
    PutU32(out, std::uint32_t(bytes.size()));
    out.append(bytes);
}
void PutValue(std::string& out, const PrefValue& v) {
    out.push_back(char(v.kind));
    switch (v.kind) {
        case PrefValue::Kind::Null: break;
        case PrefValue::Kind::Integer: PutU64(out, std::uint64_t(v.integer)); break;
        // The bits are stored rather than a decimal text, so negative zero, infinities and every
        // fraction come back identical.
        case PrefValue::Kind::Real: PutU64(out, std::bit_cast<std::uint64_t>(v.real)); break;
        case PrefValue::Kind::Text:
        case PrefValue::Kind::Blob: PutBytes(out, v.bytes); break;
    }
}

// Reads a payload; every read checks what is left, so no length in it can reach past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}
    bool Done() const { return m_Rest.empty(); }
    std::size_t Left() const { return m_Rest.size(); }

    std::optional<std::uint64_t> Uint(int bytes) {
        if (m_Rest.size() < size_t(bytes)) return std::nullopt;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(std::uint8_t(m_Rest[size_t(i)])) << (8 * i);
        m_Rest.remove_prefix(size_t(bytes));
        return v;
    }
    // The result is a view into the buffer being parsed, so callers copy it into a string before
    // keeping it. Comparing the length with what is left comes before the cut, so a false length
    // yields nullopt.
    std::optional<std::string_view> Bytes() {
        auto size = Uint(4);
        if (!size || *size > m_Rest.size()) return std::nullopt;
        auto bytes = m_Rest.substr(0, size_t(*size));
        m_Rest.remove_prefix(size_t(*size));
        return bytes;
    }
    std::optional<PrefValue> Value() {
        auto kind = Uint(1);
        if (!kind) return std::nullopt;
        PrefValue v;
        // The enum has a fixed one-byte type, so casting an unknown byte is well defined; such a
        // value matches no case and falls through to the nullopt at the end.
        v.kind = PrefValue::Kind(*kind);
        switch (v.kind) {
            case PrefValue::Kind::Null: return v;
            case PrefValue::Kind::Integer: {
                auto i = Uint(8);
                if (!i) return std::nullopt;
                v.integer = std::int64_t(*i);
                return v;
            }
            case PrefValue::Kind::Real: {
                auto bits = Uint(8);
                if (!bits) return std::nullopt;
                v.real = std::bit_cast<double>(*bits);
                return v;
            }
            case PrefValue::Kind::Text:
            case PrefValue::Kind::Blob: {
                auto bytes = Bytes();
                if (!bytes) return std::nullopt;
                v.bytes = std::string(*bytes);
                return v;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view m_Rest;
};

// Unpacks one payload, or returns nullopt if any part of it is wrong, so a group of writes is
// never delivered in part. The early continues follow the layout of Encode: DeleteAll is a kind
// byte alone, Delete adds a key, and Set adds a key and two values.
std::optional<std::vector<PrefWrite>> Decode(std::string_view payload) {
    Reader in(payload);
    auto count = in.Uint(4);
    // Each write takes at least one byte: a count above that is damage, not a reason to allocate.
    if (!count || *count == 0 || *count > in.Left()) return std::nullopt;
    std::vector<PrefWrite> writes(static_cast<size_t>(*count));
    for (auto& w : writes) {
        auto kind = in.Uint(1);
        if (!kind) return std::nullopt;
        w.kind = PrefWrite::Kind(*kind);
        if (w.kind == PrefWrite::Kind::DeleteAll) continue;
        if (w.kind != PrefWrite::Kind::Set && w.kind != PrefWrite::Kind::Delete) return std::nullopt;
        auto key = in.Bytes();
        if (!key) return std::nullopt;
        w.key = std::string(*key);
        if (w.kind == PrefWrite::Kind::Delete) continue;
        auto type = in.Value();
        if (!type) return std::nullopt;
        auto value = in.Value();
        if (!value) return std::nullopt;
        w.row = {std::move(*type), std::move(*value)};
    }
    // Bytes left over mean the count and the content disagree, so the whole payload is refused.
    if (!in.Done()) return std::nullopt;
    return writes;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = kCrcTable[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The frame's length and checksum are known only once the payload is built, so eight zero bytes
// hold their place and are overwritten at the end. Deleting the key "a" takes 4 bytes of count, 1
// of kind, 4 of key length and 1 of key: a payload of 10 in a record of 18. The span must not be
// empty, since Decode refuses a count of zero.
std::string Encode(std::span<const PrefWrite> writes) {
    std::string out(kFrameBytes, '\0');
    PutU32(out, std::uint32_t(writes.size()));
    for (const auto& w : writes) {
        out.push_back(char(w.kind));
        if (w.kind == PrefWrite::Kind::DeleteAll) continue;
        PutBytes(out, w.key);
        if (w.kind == PrefWrite::Kind::Delete) continue;
        PutValue(out, w.row.type);
        PutValue(out, w.row.value);
    }
    const std::size_t payload = out.size() - kFrameBytes;
    if (payload > kMaxRecordBytes) return {};
    std::string frame;
    PutU32(frame, std::uint32_t(payload));
    PutU32(frame, Crc32(std::string_view(out).substr(kFrameBytes)));
    out.replace(0, kFrameBytes, frame);
    return out;
}

Contents Parse(std::string_view bytes) {
    Contents c;
    if (bytes.size() < kHeader.size()) {
        // A log whose header was being written when the process died holds nothing yet.
        c.badHeader = bytes != kHeader.substr(0, bytes.size());
        return c;
    }
    if (bytes.substr(0, kHeader.size()) != kHeader) {
        c.badHeader = true;
        return c;
    }
    bytes.remove_prefix(kHeader.size());
    while (!bytes.empty()) {
        Reader frame(bytes.substr(0, std::min(bytes.size(), kFrameBytes)));
        auto size = frame.Uint(4);
        auto crc = frame.Uint(4);
        // The order of these tests matters. With 5 bytes left, the length can be read but the
        // checksum cannot, so the loop ends before 5 - 8 is computed, which would wrap to a huge
        // unsigned number.
        if (!size || !crc || *size > kMaxRecordBytes || *size > bytes.size() - kFrameBytes) break;
        auto payload = bytes.substr(kFrameBytes, size_t(*size));
        if (Crc32(payload) != *crc) break;
        auto writes = Decode(payload);
        if (!writes) break;
        c.records.push_back(std::move(*writes));
        // Bytes are dropped only after the record has decoded, so on a break the remainder still
        // starts at the bad record and its size is the damage reported.
        bytes.remove_prefix(kFrameBytes + payload.size());
    }
    c.damagedBytes = bytes.size();
    return c;
}

std::string FileName(const std::string& dbPath, std::uint64_t generation) {
    return dbPath + "-writes-" + std::to_string(generation);
}

std::vector<Found> FindAll(const std::string& dbPath) {
    namespace fs = std::filesystem;
    const fs::path db(dbPath);
    const std::string prefix = db.filename().string() + "-writes-";
    std::vector<Found> found;
    std::error_code ec;
    fs::path folder = db.parent_path();
    if (folder.empty()) folder = ".";
    // Errors go into ec instead of being thrown: a folder that cannot be opened gives an empty
    // list, and a failure midway ends the scan with the logs found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        std::uint64_t generation = 0;
        auto [last, err] = std::from_chars(digits.data(), digits.data() + digits.size(), generation);
        // The number must fill the whole rest of the name, so a suffix such as "12.tmp" is
        // skipped, as is a number too large for 64 bits.
        if (err != std::errc() || last != digits.data() + digits.size()) continue;
        found.push_back({generation, FileName(dbPath, generation)});
    }
    // Directory order is unspecified, and sorting by number puts 9 before 10, which sorting by
    // name would not.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.generation < b.generation; });
    return found;
}

}  // namespace Engine::WriteLog
