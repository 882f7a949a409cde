// libcurl and the thirty libraries it brings (TLS, Kerberos, LDAP, SSH...) cost a player a third of
// the dynamic loader's work at every launch, before the first frame, though the first request is
// made later. The game therefore links none of it: the libcurl functions it calls are defined here
// and forward to the library, opened on first use or ahead of time while the window opens.
#include "engine/net/CurlLibrary.h"

#include <curl/curl.h>
#include <cstdarg>

#include "engine/runtime/LazyLibrary.h"

namespace Engine::CurlLibrary {
namespace {
LazyLibrary& Library() {
    // Never destroyed: the forwarders may run while the process exits.
    static auto* library = new LazyLibrary("libcurl.so.4");
    return *library;
}
}  // namespace

void LoadAhead() {
    Library().LoadAhead();
}
bool Settled() {
    return Library().Settled();
}
bool Available() {
    return Library().Available();
}
const std::string& Error() {
    return Library().Error();
}

}  // namespace Engine::CurlLibrary

#define CURL_FORWARD(...) CLUEWAY_FORWARD(Engine::CurlLibrary::Library(), __VA_ARGS__)
#define CURL_FORWARD_VOID(...) CLUEWAY_FORWARD_VOID(Engine::CurlLibrary::Library(), __VA_ARGS__)

CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
CURL_FORWARD_VOID(curl_global_cleanup, (void), ())
CURL_FORWARD(CURL*, curl_easy_init, (void), (), nullptr)
CURL_FORWARD_VOID(curl_easy_cleanup, (CURL * h), (h))
CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode c), (c), "libcurl is not available")
CURL_FORWARD(char*, curl_easy_escape, (CURL * h, const char* s, int n), (h, s, n), nullptr)
CURL_FORWARD_VOID(curl_free, (void* p), (p))
CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist * l, const char* s), (l, s), nullptr)
CURL_FORWARD_VOID(curl_slist_free_all, (curl_slist * l), (l))
CURL_FORWARD(curl_mime*, curl_mime_init, (CURL * h), (h), nullptr)
CURL_FORWARD_VOID(curl_mime_free, (curl_mime * m), (m))
CURL_FORWARD(curl_mimepart*, curl_mime_addpart, (curl_mime * m), (m), nullptr)
CURL_FORWARD(CURLcode, curl_mime_name, (curl_mimepart * p, const char* n), (p, n), CURLE_FAILED_INIT)
CURL_FORWARD(CURLcode, curl_mime_data, (curl_mimepart * p, const char* d, size_t n), (p, d, n),
             CURLE_FAILED_INIT)
CURL_FORWARD(CURLcode, curl_mime_filename, (curl_mimepart * p, const char* n), (p, n), CURLE_FAILED_INIT)
CURL_FORWARD(CURLcode, curl_mime_type, (curl_mimepart * p, const char* t), (p, t), CURLE_FAILED_INIT)
CURL_FORWARD(CURLM*, curl_multi_init, (void), (), nullptr)
CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * m), (m), CURLM_BAD_HANDLE)
CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * m, CURL* h), (m, h), CURLM_BAD_HANDLE)
CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * m, CURL* h), (m, h), CURLM_BAD_HANDLE)
CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * m, int* running), (m, running), CURLM_BAD_HANDLE)
CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * m, int* left), (m, left), nullptr)
CURL_FORWARD(CURLMcode, curl_multi_poll,
             (CURLM * m, struct curl_waitfd* fds, unsigned int n, int timeoutMs, int* numfds),
             (m, fds, n, timeoutMs, numfds), CURLM_BAD_HANDLE)
CURL_FORWARD(const char*, curl_multi_strerror, (CURLMcode c), (c), "libcurl is not available")

static ::Engine::LazyLibrary::Symbol s_Setopt{Engine::CurlLibrary::Library(), "curl_easy_setopt"};
static ::Engine::LazyLibrary::Symbol s_Getinfo{Engine::CurlLibrary::Library(), "curl_easy_getinfo"};

// The two variadic calls take exactly one value after the option, of the kind the option's number
// range says (libcurl reads it the same way).
extern "C" CURLcode(curl_easy_setopt)(CURL* h, CURLoption option, ...) {
    auto* real = s_Setopt.As(&(curl_easy_setopt));
    if (!real) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        long v = va_arg(ap, long);
        rc = real(h, option, v);
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        curl_off_t v = va_arg(ap, curl_off_t);
        rc = real(h, option, v);
    } else {
        void* v = va_arg(ap, void*);  // objects, callbacks and blobs are all passed as pointers
        rc = real(h, option, v);
    }
    va_end(ap);
    return rc;
}

extern "C" CURLcode(curl_easy_getinfo)(CURL* h, CURLINFO info, ...) {
    auto* real = s_Getinfo.As(&(curl_easy_getinfo));
    if (!real) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, info);
    void* out = va_arg(ap, void*);
    va_end(ap);
    return real(h, info, out);
}
