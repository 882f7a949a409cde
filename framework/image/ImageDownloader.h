#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/image/Texture2D.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"

// Fetches pictures by URL one at a time and keeps each as a file named after the MD5 of its URL in
// the persistent data folder, so later runs read it back without the network.
//
// NOTE: OnImageDownloaded carries the picture only: a listener that queued several URLs matches
// pictures to URLs by order of arrival (one event per URL served, in queue order; a URL that fails
// raises OnErrorMessage instead).
class ImageDownloader {
public:
    using ImageDownloaded = Engine::Signal<Engine::TexturePtr>;
    using DownloadProgress = Engine::Signal<float>;
    using ErrorMessage = Engine::Signal<std::string>;

    // maxRetries: attempts per URL. The cache folder is the persistent data folder unless given.
    explicit ImageDownloader(int maxRetries);
    ImageDownloader(int maxRetries, std::filesystem::path cacheFolder);
    // A download loop still running ends at its next step.
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    // Queues the URL and starts the loop unless it runs; a running loop serves it in its turn.
    void DownloadImage(std::string url);
    // The cached picture of the URL; null (with a warning) when it was never downloaded.
    Engine::TexturePtr GetImageFromUrl(const std::string& url) const;
    // MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string GetHash(std::string_view text);
    // The cache file name: the hash, then the extension of the URL's last path segment.
    static std::string CacheFileName(std::string_view url);
    // The cache file of the URL, or empty when the URL's extension would not make a plain file name.
    std::filesystem::path CachePath(std::string_view url) const;

    // How long a connection may take to open, and how long it may deliver nothing, before the
    // attempt fails (20 s and 30 s unless set).
    void SetStallLimits(double connectSeconds, long lowSpeedSeconds);

    bool IsDownloading() const;
    size_t QueuedCount() const;
    int MaxRetries() const;

    ImageDownloaded& OnImageDownloaded();
    DownloadProgress& OnDownloadProgress();  // declared for listeners; never raised
    ErrorMessage& OnErrorMessage();

private:
    struct State;
    static Engine::Task<void> DownloadLoop(std::shared_ptr<State> state);

    std::shared_ptr<State> m_State;
};
