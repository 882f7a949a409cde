/*
 * Opens shared libraries on demand and runs queued jobs on a single detached thread. Availability
 * checks, lookups and errors go through Open, whose call_once makes racing callers wait for the
 * one attempt; a failed one is not repeated. Symbol slots made before it form a linked list that
 * Open fills in.
 */
#include "engine/runtime/LazyLibrary.h"

#include <dlfcn.h>

#include <deque>
#include <thread>

namespace Engine {
namespace {
struct Loader {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;
    bool held = false;
};

Loader& TheLoader() {
    // Never destroyed: a job may still run while the process exits.
    static auto* loader = new Loader();
    return *loader;
}

// Called with the loader's mutex held.
void StartThread(Loader& l) {
    if (l.running || l.held || l.jobs.empty()) return;
    l.running = true;
    std::thread([&l] {
        std::unique_lock lock(l.mutex);
        while (!l.jobs.empty()) {
            auto job = std::move(l.jobs.front());
            l.jobs.pop_front();
            // Unlocked during the job, so that a job may itself queue another without deadlock.
            lock.unlock();
            job();
            lock.lock();
        }
        // Cleared under the same lock as the test that found the queue empty, so a job added
        // around now is either seen by this thread or starts a new one.
        l.running = false;
    }).detach();
}
}  // namespace

void LazyLibrary::InBackground(std::function<void()> fn) {
    Loader& l = TheLoader();
    std::lock_guard lock(l.mutex);
    l.jobs.push_back(std::move(fn));
    StartThread(l);
}

void LazyLibrary::HoldBackground() {
    Loader& l = TheLoader();
    std::lock_guard lock(l.mutex);
    // Stops new starts only: a thread already running goes on until the queue is empty.
    l.held = true;
}

void LazyLibrary::ReleaseBackground() {
    Loader& l = TheLoader();
    std::lock_guard lock(l.mutex);
    l.held = false;
    StartThread(l);
}

LazyLibrary::Symbol::Symbol(LazyLibrary& library, const char* name) : m_Library(library), m_Name(name) {
    std::lock_guard lock(library.m_SymbolsMutex);
    // The mutex leaves two cases: Open has walked the list and the lookup happens here, or the
    // slot joins in time to be filled.
    if (library.m_Opened) {
        if (library.m_Handle) m_Address = dlsym(library.m_Handle, name);
        return;
    }
    m_Next = library.m_Symbols;
    library.m_Symbols = this;
}

void LazyLibrary::Open() {
    std::call_once(m_Once, [this] {
        // RTLD_LOCAL: its symbols never interpose on the process's own.
        m_Handle = dlopen(m_Soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_Handle) {
            const char* why = dlerror();
            m_Error = why ? why : std::string(m_Soname) + " cannot be opened";
        }
        std::lock_guard lock(m_SymbolsMutex);
        for (Symbol* s = m_Symbols; s; s = s->m_Next)
            if (m_Handle) s->m_Address = dlsym(m_Handle, s->m_Name);
        m_Opened = true;
        m_Settled.store(true, std::memory_order_release);
    });
}

void LazyLibrary::LoadAhead() {
    InBackground([this] { Open(); });
}

bool LazyLibrary::Available() {
    Open();
    return m_Handle != nullptr;
}

const std::string& LazyLibrary::Error() {
    Open();
    return m_Error;
}

void* LazyLibrary::Find(const char* symbol) {
    Open();
    return m_Handle ? dlsym(m_Handle, symbol) : nullptr;
}

}  // namespace Engine
