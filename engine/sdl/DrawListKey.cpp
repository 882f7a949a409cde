/*
 * Packs a list of draw commands into a byte string and compares it with the string of the list
 * before. Update fills m_Next through Add, which appends each command field by field with the Put
 * helpers, then swaps it into m_Last. Both strings live on between calls, so a list of similar
 * length can reuse their memory.
 */
#include "engine/sdl/DrawListKey.h"

#include <cstring>
#include <type_traits>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Engine::Sdl {
namespace {

// Appends the raw bytes of the value, so floats compare by bit pattern: 0.0 and -0.0 count as
// different. A struct with padding would add bytes of no fixed value, so pass its members one by
// one.
template <class T>
void Put(std::string& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

void PutText(std::string& out, const std::string& text) {
    // The length marks where the text ends, so its bytes cannot be taken for the fields that
    // follow.
    Put(out, text.size());
    out += text;
}

void PutColor(std::string& out, const Color& c) {
    Put(out, c.r);
    Put(out, c.g);
    Put(out, c.b);
    Put(out, c.a);
}

void PutRect(std::string& out, const Rect& r) {
    Put(out, r.x);
    Put(out, r.y);
    Put(out, r.width);
    Put(out, r.height);
}

}  // namespace

bool DrawListKey::Update(const std::vector<DrawCommand>& commands) {
    m_Next.clear();
    m_NextHeld.clear();
    Put(m_Next, commands.size());
    for (const DrawCommand& cmd : commands) Add(cmd);
    const bool changed = !m_Valid || m_Next != m_Last;
    std::swap(m_Last, m_Next);
    // Until here m_Held kept the sprites of m_Last alive, past the comparison; the older ones, now
    // in m_NextHeld, are let go at the next Update.
    std::swap(m_Held, m_NextHeld);
    m_Valid = true;
    return changed;
}

void DrawListKey::Clear() {
    m_Valid = false;
    m_Last.clear();
    m_Held.clear();
}

void DrawListKey::AddSprite(const SpritePtr& sprite) {
    Put(m_Next, static_cast<const void*>(sprite.get()));
    if (sprite) m_NextHeld.push_back(sprite);
}

void DrawListKey::Add(const DrawCommand& cmd) {
    std::string& out = m_Next;
    Put(out, cmd.kind);
    const Matrix2D& m = cmd.transform;
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Put(out, v);
    PutRect(out, cmd.rect);
    PutColor(out, cmd.color);
    Put(out, cmd.clipped);
    // An unused clip rectangle is left out, so a change in it alone does not count as another
    // frame.
    if (cmd.clipped) PutRect(out, cmd.clip);
    if (cmd.kind == DrawCommand::Kind::Image) {
        AddSprite(cmd.sprite);
        Put(out, cmd.imageType);
        Put(out, cmd.shape);
        Put(out, cmd.cornerRadius);
        Put(out, cmd.fillMethod);
        Put(out, cmd.fillAmount);
        Put(out, cmd.fillOrigin);
        Put(out, cmd.fillClockwise);
        return;
    }
    // A label's runs may be rebuilt in place, so what they say is kept, not where they are.
    if (!cmd.text || !cmd.layout) {
        Put(out, false);
        return;
    }
    Put(out, true);
    const Text& label = *cmd.text;
    PutColor(out, label.GetColor());
    PutColor(out, label.Tint());
    Put(out, cmd.layout->runs.size());
    for (const PlacedRun& run : cmd.layout->runs) {
        PutText(out, run.text);
        for (float v : {run.x, run.baseline, run.width, run.size}) Put(out, v);
        PutColor(out, run.color);
        Put(out, run.bold);
        Put(out, run.italic);
        Put(out, run.sprite);
        if (run.sprite) AddSprite(label.ResolveSprite(run));
    }
}

}  // namespace Engine::Sdl
