/*
 * Resolves template paths to objects, then runs the queued links and deferred actions.
 */
#include "engine/scene/LoadContext.h"

namespace Engine {

GameObject* LoadContext::Resolve(GameObject& from, std::string_view path) const {
    GameObject* start = &from;
    if (!path.empty() && path.front() == '/') {
        start = m_Root;
        path.remove_prefix(1);
    }
    if (path.empty()) return start;
    Transform* t = start->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

bool LoadContext::ResolveLinks() {
    // Moving the list out keeps the loop valid when an action queues another link, which then
    // waits for the next call.
    auto links = std::move(m_Links);
    m_Links.clear();
    for (auto& l : links) l();
    auto deferred = std::move(m_Deferred);
    m_Deferred.clear();
    for (auto& d : deferred) d();
    return m_Errors.empty();
}

}  // namespace Engine
