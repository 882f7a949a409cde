#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

// In-game mail.
// NOTE: minimal for now: the single object and the start-up call, which fetches nothing yet. The
// mail system fills this class in.
class EmailSystem {
public:
    static EmailSystem& Instance();
    // Starts one fetch of the player's own and the broadcast mail, without waiting.
    void InitSystem() { ++m_InitCount; }
    int InitCount() const { return m_InitCount; }

    // ---- the unread badge (the least the home screen needs until the mail system lands) --------
    // Whether any mail is Unread; shows or hides the given badge to match. No mail yet: false.
    bool CheckRedPoint();
    // The badge on the home settings button that shows while mail is unread.
    void SetRedPoint(Engine::GameObject* badge) { m_RedPoint = badge; }

private:
    int m_InitCount = 0;
    Engine::Ref<Engine::GameObject> m_RedPoint;
};
