/*
 * Implements the view look-ups, the teardown and the problem messages that windows and rows share.
 * Child goes through FindChild, which starts at transform() and logs a miss with the path and
 * template address. Unwire ends an object's working life by dropping its listeners and its owner
 * token.
 */
#include "framework/BaseObject.h"

#include "engine/runtime/Log.h"
#include "framework/events/EventController.h"

namespace Framework {

namespace detail {

std::string TypeName(const std::type_info& type) { return EventUtil::detail::ShortTypeName(type); }

void LogViewProblem(const std::type_info& window, std::string_view what) {
    Engine::Log::Error(TypeName(window) + ": " + std::string(what));
}

}  // namespace detail

Engine::Transform* BaseObject::transform() const {
    auto* view = gameObject();
    return view ? view->GetTransform() : nullptr;
}

void BaseObject::Unwire() {
    // Listeners go first, then the token expires, which callbacks holding OwnerToken take as the
    // sign that the object is finished. m_Life is not renewed, so an unwired object can't be put
    // back to use.
    m_Wiring.Clear();
    m_Life.reset();
}

Engine::GameObject* BaseObject::FindChild(const char* path, const std::type_info& type) const {
    auto* root = transform();
    auto* found = root ? root->Find(path) : nullptr;
    // A missing view is reported the same way as a missing child.
    if (!found) {
        LogMiss(path, type, false);
        return nullptr;
    }
    return found->GetGameObject();
}

void BaseObject::LogMiss(const char* path, const std::type_info& type, bool hasObject) const {
    std::string where = "\"" + std::string(path) + "\" in the view \"" + ResPath() + "\"";
    // typeid(*this) gives the derived class, so the log names the actual window. hasObject tells a
    // child without the component from a path that leads nowhere.
    detail::LogViewProblem(typeid(*this), hasObject ? where + " has no " + detail::TypeName(type)
                                                    : "no " + detail::TypeName(type) + " at " + where);
}

void BaseObject::LogWrongArg(const std::any& arg, size_t index, std::string_view name,
                             const std::type_info& expected) const {
    detail::LogViewProblem(typeid(*this), "argument " + std::to_string(index) + " (" + std::string(name) + ") is " +
                                              (arg.has_value() ? detail::TypeName(arg.type()) : std::string("empty")) +
                                              ", expected " + detail::TypeName(expected) + "; it is ignored");
}

}  // namespace Framework
