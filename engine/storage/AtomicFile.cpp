/*
 * Lets several threads or processes replace one file at once: each call fills its own temporary,
 * and the last rename wins.
 */
#include "engine/storage/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

namespace Engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    // The pid separates processes and the counter separates calls within one, such as .tmp812_0
    // and .tmp812_1.
    temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // A full disk may show only once the buffer is flushed, so the check follows.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace Engine
