#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

// The shared control block of an object: it outlives the object for as long as any Ref holds it,
// and reads null from the moment the object is destroyed.
struct ObjectHandle {
    Object* object = nullptr;
    uint64_t id = 0;
};

// Base of everything that lives in the scene: game objects and their components. Identity is the
// handle, never the address; copying an object (for a clone) gives the copy a handle of its own.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the run; never reused.
    uint64_t InstanceId() const { return m_Handle->id; }
    // False from the moment Destroy is called on it (or on an ancestor).
    bool IsAlive() const { return m_Handle->object != nullptr; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return m_Handle; }

    // Destroys a game object (with its children) or a component: its OnDisable and OnDestroy run at
    // once, a game object leaves its parent at once, and the memory goes at the end of the frame.
    // Destroying an object twice, or null, does nothing.
    static void Destroy(Object* object);

protected:
    friend class SceneInternal;
    // Refs read null from now on; the memory stays until the end of the frame.
    void MarkDead() { m_Handle->object = nullptr; }

private:
    std::shared_ptr<ObjectHandle> m_Handle;
};

// A weak handle to an object: reads null once the object is destroyed, never dangles. Holders that
// can outlive their target (timers, tweens, tasks, routines, listeners) keep one of these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Handle(object ? static_cast<const Object*>(object)->Handle() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_Handle(other.RawHandle()) {}

    T* Get() const {
        if (!m_Handle || !m_Handle->object) return nullptr;
        return static_cast<T*>(m_Handle->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Refs are equal when they name the same object (alive or not).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return m_Handle == o.RawHandle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { m_Handle.reset(); }
    // The id of the object it names (0 for an empty ref), valid after the object died.
    uint64_t Id() const { return m_Handle ? m_Handle->id : 0; }

    // The same object as another type, or an empty ref when it is not one.
    template <class U>
    Ref<U> Cast() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const std::shared_ptr<ObjectHandle>& RawHandle() const { return m_Handle; }

private:
    std::shared_ptr<ObjectHandle> m_Handle;
};

using WeakRef = Ref<Object>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& r) const { return std::hash<uint64_t>()(r.Id()); }
};
