#pragma once

// In-game mail.
// NOTE: minimal for now: the single object and the start-up call, which fetches nothing yet. The
// mail system fills this class in.
class EmailSystem {
public:
    static EmailSystem& Instance();
    // Starts one fetch of the player's own and the broadcast mail, without waiting.
    void InitSystem() { ++m_InitCount; }
    int InitCount() const { return m_InitCount; }

private:
    int m_InitCount = 0;
};
