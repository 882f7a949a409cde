#include "features/EmailSystem.h"

EmailSystem& EmailSystem::Instance() {
    static EmailSystem instance;
    return instance;
}

bool EmailSystem::CheckRedPoint() {
    bool unread = false;
    if (auto* badge = m_RedPoint.Get()) badge->SetActive(unread);
    return unread;
}
