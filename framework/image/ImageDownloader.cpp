/*
 * Serves a queue of picture URLs one after another, from the cache folder when the file there
 * decodes, else over the network. DownloadImage appends a URL and starts DownloadLoop if none is
 * running; the loop takes URLs from the front and reports through the signals. The downloader and
 * its loop share one State, so a loop that is waiting for a response can outlive the downloader.
 * Signals are raised from inside the loop, so a listener runs before the next URL is taken.
 */
#include "framework/image/ImageDownloader.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/image/ImageCodec.h"
#include "engine/image/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "framework/AppPaths.h"
#include "framework/image/CacheFileName.h"

namespace {

// No request carries a time-out of its own, but a stalled connection must not hold the queue for
// ever: give up on a connection that does not open, or that stops delivering.
constexpr double kConnectTimeoutSeconds = 20;
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 30;

// Binary mode keeps the picture's bytes unchanged where text mode would translate line ends. A
// file that does not open gives nullopt, while an empty file gives an empty string, which is then
// left to the decoder.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Engine::TexturePtr DecodeTexture(std::string_view bytes, std::string* why = nullptr) {
    auto texture = Engine::ImageCodec::Decode(bytes, why);
    return texture ? std::make_shared<Engine::Texture2D>(std::move(*texture)) : nullptr;
}

// A throwing listener is its own fault: it must not be taken for a failed download.
template <class Signal, class Arg>
void Raise(const Signal& signal, const Arg& arg) {
    try {
        signal.Invoke(arg);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

}  // namespace

// Held by shared pointer from both sides: the loop has its own share, so after a wait it can still
// read alive even when the downloader has been destroyed.
struct ImageDownloader::State {
    std::deque<std::string> downloadQueue;
    bool isDownloading = false;
    bool alive = true;
    int maxRetries;
    std::filesystem::path folder;
    double connectTimeout = kConnectTimeoutSeconds;
    long lowSpeedSeconds = kLowSpeedSeconds;
    ImageDownloaded onImageDownloaded;
    DownloadProgress onDownloadProgress;
    ErrorMessage onErrorMessage;

    State(int retries, std::filesystem::path f) : maxRetries(retries), folder(std::move(f)) {}
};

ImageDownloader::ImageDownloader(int maxRetries) : ImageDownloader(maxRetries, Framework::AppPaths::PersistentDataPath()) {}

ImageDownloader::ImageDownloader(int maxRetries, std::filesystem::path cacheFolder)
    : m_State(std::make_shared<State>(maxRetries, std::move(cacheFolder))) {}

// A request in flight is not cancelled here. When it answers, the loop sees alive false and
// returns without raising a signal or writing a file.
ImageDownloader::~ImageDownloader() {
    m_State->alive = false;
    m_State->downloadQueue.clear();
}

std::string ImageDownloader::GetHash(std::string_view text) { return Engine::Md5::Hex(text); }

// The whole URL is hashed, but the extension is looked for after the last slash, so a dot in a
// folder or host name is not taken for one. "a/pic.png" gives the hash and ".png"; "a/pic" and
// "a/pic." give the hash alone. A query stays in the extension: "a/pic.png?v=2" ends in
// ".png?v=2".
std::string ImageDownloader::CacheFileName(std::string_view url) {
    std::string_view segment = url;
    if (auto slash = url.rfind('/'); slash != std::string_view::npos) segment = url.substr(slash + 1);
    std::string_view extension;
    if (auto dot = segment.rfind('.'); dot != std::string_view::npos && dot + 1 < segment.size())
        extension = segment.substr(dot);
    return GetHash(url) + std::string(extension);
}

std::filesystem::path ImageDownloader::CachePath(std::string_view url) const {
    auto path = Framework::CacheFilePath(m_State->folder, CacheFileName(url));
    return path ? *path : std::filesystem::path();
}

void ImageDownloader::DownloadImage(std::string url) {
    // Appended before the test, because a running loop looks at the queue again after each URL. A
    // listener that calls this during a signal therefore only lengthens the queue and starts no
    // second loop.
    m_State->downloadQueue.push_back(std::move(url));
    if (!m_State->isDownloading) DownloadLoop(m_State).Forget();
}

// Reads and decodes the file anew on each call and sends no request. A file that is missing,
// unreadable or not a picture ends in the same warning and null.
Engine::TexturePtr ImageDownloader::GetImageFromUrl(const std::string& url) const {
    auto path = CachePath(url);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec))
        if (auto bytes = ReadFile(path))
            if (auto texture = DecodeTexture(*bytes)) return texture;
    Engine::Log::Warning("Image not found in cache. Consider downloading it first.");
    return nullptr;
}

Engine::Task<void> ImageDownloader::DownloadLoop(std::shared_ptr<State> s) {
    // Cleared however the loop ends, so a later DownloadImage always starts a new one.
    struct Busy {
        State& s;
        explicit Busy(State& st) : s(st) { s.isDownloading = true; }
        ~Busy() { s.isDownloading = false; }
    } busy(*s);
    while (s->alive && !s->downloadQueue.empty()) {
        // Moved out before any wait: more URLs may be queued, or the queue cleared by the
        // destructor, while the request is in flight, and a reference to the front would not
        // survive that.
        std::string url = std::move(s->downloadQueue.front());
        s->downloadQueue.pop_front();
        // One URL's failure (even an exception) is reported and the queue goes on.
        try {
            auto path = Framework::CacheFilePath(s->folder, CacheFileName(url));
            if (!path) {
                Raise(s->onErrorMessage, "Download Failed: the URL does not name a usable cache file: " + url);
                continue;
            }
            std::error_code ec;
            // With the error code, a failed check counts as no file and leads to a download
            // instead of throwing.
            if (std::filesystem::is_regular_file(*path, ec)) {
                auto bytes = ReadFile(*path);
                if (auto texture = bytes ? DecodeTexture(*bytes) : nullptr) {
                    Raise(s->onImageDownloaded, texture);
                    continue;
                }
                // An unreadable cache file is fetched again.
            }
            // The attempts follow one another without a pause. With maxRetries 3 the counter goes
            // 0, 1, 2; the third failure raises it to 3, which reports the error and ends the
            // loop. Earlier failures are not reported.
            for (int attempt = 0; attempt < s->maxRetries && s->alive;) {
                auto request = Engine::HttpRequest::Get(url)
                                   .WithConnectTimeout(s->connectTimeout)
                                   .WithLowSpeedLimit(kLowSpeedBytesPerSecond, s->lowSpeedSeconds);
                Engine::HttpResponse response = co_await Engine::HttpClient::SendAsync(std::move(request));
                // Tested straight after the wait, before the response is used, since the
                // downloader may have been destroyed meanwhile.
                if (!s->alive) co_return;
                std::string error = response.error;
                if (response.Succeeded()) {
                    // Decode first: an answer that is not a picture never reaches the cache.
                    std::string why;
                    if (auto texture = DecodeTexture(response.body, &why)) {
                        // A failure to create the folder is not tested here; it shows up as a
                        // failed write below.
                        std::filesystem::create_directories(s->folder, ec);
                        // The picture is announced once its file is written, so a listener can
                        // already read it with GetImageFromUrl. A failed write counts as a failed
                        // attempt, and the picture is fetched again if attempts remain.
                        if (Framework::WriteFileAtomically(*path, response.body)) {
                            Raise(s->onImageDownloaded, texture);
                            break;
                        }
                        error = "cannot write the cache file " + path->string();
                    } else {
                        error = "the response is not a picture (" + why + ")";
                    }
                }
                if (++attempt >= s->maxRetries) Raise(s->onErrorMessage, "Download Failed: " + error);
            }
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
            Raise(s->onErrorMessage, std::string("Download Failed: ") + e.what());
        }
    }
}

void ImageDownloader::SetStallLimits(double connectSeconds, long lowSpeedSeconds) {
    // Both limits are read when a request is built, so a change applies from the next attempt on,
    // not to the one in flight.
    m_State->connectTimeout = connectSeconds;
    m_State->lowSpeedSeconds = lowSpeedSeconds;
}

bool ImageDownloader::IsDownloading() const { return m_State->isDownloading; }
// The URL being served has already left the queue: with three queued and the first in flight this
// gives 2.
size_t ImageDownloader::QueuedCount() const { return m_State->downloadQueue.size(); }
int ImageDownloader::MaxRetries() const { return m_State->maxRetries; }
ImageDownloader::ImageDownloaded& ImageDownloader::OnImageDownloaded() { return m_State->onImageDownloaded; }
ImageDownloader::DownloadProgress& ImageDownloader::OnDownloadProgress() { return m_State->onDownloadProgress; }
ImageDownloader::ErrorMessage& ImageDownloader::OnErrorMessage() { return m_State->onErrorMessage; }
