#pragma once

#include <atomic>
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
    // While held, jobs handed over wait and no thread starts: the game's start-up keeps the
    // loader (and the processor) to itself, and the libraries open once it is done. A job whose
    // result is needed sooner is done by whoever needs it.
    static void HoldBackground();
    static void ReleaseBackground();

    void LoadAhead();
    // Opens it if needed; false when it cannot be opened.
    bool Available();
    // True once an opening has ended, whether or not it succeeded; never waits.
    bool Settled() const { return m_Settled.load(std::memory_order_acquire); }
    // Why it could not be opened; empty when it was.
    const std::string& Error();
    // The library's own symbol, or null when it is not open or lacks it.
    void* Find(const char* symbol);

    // One of the library's symbols, looked up as the library opens (on the loading thread), so
    // that its first call needs no lookup: a lookup takes the loader's lock, which a library
    // opening on the loading thread holds for milliseconds. Slots are made before main.
    class Symbol {
    public:
        Symbol(LazyLibrary& library, const char* name);
        // The symbol, opening the library if needed; null when it cannot be opened or lacks it.
        void* Get() {
            m_Library.Open();
            return m_Address;
        }
        template <class F>
        F* As(F*) {
            return reinterpret_cast<F*>(Get());
        }

    private:
        friend class LazyLibrary;
        LazyLibrary& m_Library;
        const char* m_Name;
        void* m_Address = nullptr;
        Symbol* m_Next = nullptr;
    };

private:
    void Open();

    const char* m_Soname;
    std::once_flag m_Once;
    void* m_Handle = nullptr;
    std::string m_Error;
    std::mutex m_SymbolsMutex;
    Symbol* m_Symbols = nullptr;
    bool m_Opened = false;
    std::atomic<bool> m_Settled{false};
};

}  // namespace Engine

// Defines one of the library's C functions in the game, forwarding to the library's own, or
// answering fallback when the library cannot be opened.
#define CLUEWAY_FORWARD(library, ret, name, params, args, fallback)        \
    static ::Engine::LazyLibrary::Symbol clueway_##name{(library), #name}; \
    extern "C" ret(name) params {                                          \
        auto* real = clueway_##name.As(&(name));                           \
        if (!real) return fallback;                                        \
        return real args;                                                  \
    }
#define CLUEWAY_FORWARD_VOID(library, name, params, args)                  \
    static ::Engine::LazyLibrary::Symbol clueway_##name{(library), #name}; \
    extern "C" void(name) params {                                         \
        auto* real = clueway_##name.As(&(name));                           \
        if (real) real args;                                               \
    }
