#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace Engine {

// A shared library the game calls but does not link, so that the dynamic loader does not load it
// (and everything it needs) before main. It is opened on first use, or ahead of time on the
// loading thread; callers racing that thread wait for it.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* soname) : m_Soname(soname) {}

    // Runs fn on the one loading thread, after what was handed to it before; the thread exists
    // only while it has work. One thread, because while a library opens no other thread can even
    // be created (the loader holds its lock), and opening two at once gains nothing.
    static void InBackground(std::function<void()> fn);

    void LoadAhead();
    // Opens it if needed; false when it cannot be opened.
    bool Available();
    // Why it could not be opened; empty when it was.
    const std::string& Error();
    // The library's own symbol, or null when it is not open or lacks it.
    void* Find(const char* symbol);

    // Looks a function up under its declared type.
    template <class F>
    F* Function(F*, const char* symbol) {
        return reinterpret_cast<F*>(Find(symbol));
    }

private:
    void Open();

    const char* m_Soname;
    std::once_flag m_Once;
    void* m_Handle = nullptr;
    std::string m_Error;
};

}  // namespace Engine

// Defines one of the library's C functions in the game, forwarding to the library's own (looked
// up on the first call), or answering fallback when the library cannot be opened.
#define CLUEWAY_FORWARD(library, ret, name, params, args, fallback) \
    extern "C" ret(name) params {                                   \
        static auto* real = (library).Function(&(name), #name);     \
        if (!real) return fallback;                                 \
        return real args;                                           \
    }
#define CLUEWAY_FORWARD_VOID(library, name, params, args)       \
    extern "C" void(name) params {                              \
        static auto* real = (library).Function(&(name), #name); \
        if (real) real args;                                    \
    }
