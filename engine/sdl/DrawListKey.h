#pragma once

#include <string>
#include <vector>

#include "engine/ui/DrawList.h"

namespace Engine::Sdl {

// What a draw list puts on the screen, packed into bytes: two lists with equal keys draw the same
// frame. Sprites stand in by address (they never change once made); the sprites of the list read
// last are held, so a freed sprite's address cannot come back as another one and hide a change.
class DrawListKey {
public:
    // Reads the list; true when it would draw another frame than the list read before it.
    bool Update(const std::vector<DrawCommand>& commands);
    // Forgets the last list: the next Update reports a change.
    void Clear();

private:
    void Add(const DrawCommand& cmd);
    void AddSprite(const SpritePtr& sprite);

    std::string m_Last, m_Next;
    std::vector<SpritePtr> m_Held, m_NextHeld;
    bool m_Valid = false;
};

}  // namespace Engine::Sdl
