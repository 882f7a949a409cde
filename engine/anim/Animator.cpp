/*
 * Steps the enabled animators once a frame and writes the current state's track values to
 * transforms and canvas groups. OnEnable puts an animator on a shared list, UpdateAll walks a copy
 * of that list, and Update advances the playback, applies the state, takes a transition and
 * applies again. Track paths are resolved to objects when the current state changes, not on every
 * frame. Tasks handed out by StateEnd are completed after the step, or when the animator is
 * disabled, destroyed or given another controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ScratchList.h"
#include "engine/runtime/Time.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

// Never destroyed: animators torn down with the scene at exit still leave this list.
std::vector<Ref<Animator>>& Live() {
    static auto* live = new std::vector<Ref<Animator>>;
    return *live;
}

// Run from OnEnable, so the frame handler is added with the first animator enabled, and the flag
// keeps later ones from adding it again.
void EnsureHook() {
    static bool done = false;
    if (done) return;
    done = true;
    FrameLoop::AddHandler(FrameStage::Animators, [] { Animator::UpdateAll(); });
}

}  // namespace

// The copy gets its own playback, and its bindings start empty, so its tracks resolve against its
// own object rather than the source's.
Animator::Animator(const Animator& other)
    : ComponentBase(other), m_Controller(other.m_Controller), m_Unscaled(other.m_Unscaled) {
    if (m_Controller) m_Playback = std::make_unique<AnimatorPlayback>(m_Controller);
}

// Waits still open are completed here, so a task awaiting StateEnd does not hang once the animator
// is gone.
Animator::~Animator() { EndStateWaits(true); }

Task<void> Animator::StateEnd() {
    const AnimatorState* s = m_Playback ? m_Playback->Current() : nullptr;
    // Playback time is not wrapped for loops, so a looping state of length 2 at time 3 stands at
    // 1.5 and counts as played through.
    if (!s || s->length <= 0 || !IsActiveAndEnabled() || m_Playback->NormalizedTime() >= 1) return Task<void>::Completed();
    CompletionSource<void> done;
    m_StateWaits.push_back(StateWait{s, done});
    return done.GetTask();
}

void Animator::EndStateWaits(bool all) {
    if (m_StateWaits.empty()) return;
    const AnimatorState* now = m_Playback ? m_Playback->Current() : nullptr;
    float t = m_Playback ? m_Playback->NormalizedTime() : 1;
    std::vector<CompletionSource<void>> ended;
    std::erase_if(m_StateWaits, [&](StateWait& w) {
        // A wait stays only while its state is still current and short of its end. Without a
        // playback t is 1, so every wait ends.
        if (!all && w.state == now && t < 1) return false;
        ended.push_back(w.done);
        return true;
    });
    // Resumed waits may change this animator; they run after the list is settled.
    for (auto& e : ended) e.SetResult();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The waits and m_BoundState point at states inside the old controller, so they are settled
    // and cleared along with it. A null m_BoundState also makes the next ApplyState bind afresh.
    EndStateWaits(true);
    m_Controller = std::move(controller);
    m_Playback = m_Controller ? std::make_unique<AnimatorPlayback>(m_Controller) : nullptr;
    m_BoundState = nullptr;
    m_Bindings.clear();
}

void Animator::SetTrigger(std::string_view name) {
    if (m_Playback) m_Playback->SetTrigger(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (m_Playback) m_Playback->ResetTrigger(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (m_Playback && !m_Playback->SetBool(name, value))
        Log::Warning("Animator on \"" + Name() + "\": no bool parameter \"" + std::string(name) + "\" in " +
                     m_Controller->Name());
}

bool Animator::GetBool(std::string_view name) const { return m_Playback && m_Playback->GetBool(name); }

void Animator::Play(std::string_view state, int, float normalizedTime) {
    if (!m_Playback) return;
    if (!m_Playback->Play(state, normalizedTime)) {
        Log::Warning("Animator on \"" + Name() + "\": no state \"" + std::string(state) + "\" in " + m_Controller->Name());
        return;
    }
    // While inactive only the playback jumps; the objects get the new values at the next applied
    // step.
    if (IsActiveAndEnabled()) ApplyState();
}

void Animator::Update(float deltaTime) {
    if (!m_Playback || !IsActiveAndEnabled()) return;
    // The old state shows its values at the new time (its last key, when it just ended) before a
    // transition moves on, so a state that ends always leaves its end values behind.
    m_Playback->Advance(std::max(0.f, deltaTime));
    ApplyState();
    // Shows the new state's first values in the same frame. A non-looping state of length 1 at
    // 0.95, advanced by 0.1, first shows its values for 1.05; an exit transition then starts the
    // next state at 0, and the extra 0.05 is dropped.
    if (m_Playback->TakeTransition()) ApplyState();
    EndStateWaits(false);
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    const AnimatorState* s = m_Playback ? m_Playback->Current() : nullptr;
    if (!s) return info;
    info.name = s->name;
    info.length = s->length;
    info.normalizedTime = m_Playback->NormalizedTime();
    info.loop = s->loop;
    return info;
}

void Animator::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "unscaledTime", m_Unscaled);
    std::string address;
    if (JsonFields::Read(json, "controller", address) && !address.empty()) {
        std::string error;
        auto controller = Assets::LoadNow<AnimatorController>(address, &error);
        if (!controller)
            context.AddError("Animator on \"" + Name() + "\": " + error);
        else
            SetController(controller);
    }
}

void Animator::OnEnable() {
    EnsureHook();
    // m_Listed keeps the animator on the list once, or it would advance twice a frame.
    if (!m_Listed) {
        Live().push_back(Ref<Animator>(this));
        m_Listed = true;
    }
}

void Animator::OnDisable() {
    EndStateWaits(true);
    if (!m_Listed) return;
    m_Listed = false;
    auto& live = Live();
    // Also sweeps out references whose animators are already destroyed.
    std::erase_if(live, [this](const Ref<Animator>& r) { return !r || r.Get() == this; });
}

void Animator::UpdateAll() {
    // A snapshot: an animator's state may switch views on and off.
    ScratchList<std::vector<Ref<Animator>>> scratch;
    auto& snapshot = *scratch;
    snapshot.assign(Live().begin(), Live().end());
    for (auto& ref : snapshot) {
        Animator* a = ref.Get();
        // An animator earlier in the snapshot may have destroyed or disabled this one since the
        // copy was made.
        if (!a || !a->m_Listed || !a->IsActiveAndEnabled()) continue;
        a->Update(a->m_Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

// Looks up each track's target once for the state. A missing target is therefore logged when the
// state is bound, not on every frame.
void Animator::Bind() {
    m_BoundState = m_Playback ? m_Playback->Current() : nullptr;
    m_Bindings.clear();
    if (!m_BoundState) return;
    Transform* self = GetTransform();
    for (auto& track : m_BoundState->tracks) {
        Binding b;
        Transform* t = track.path.empty() ? self : (self ? self->Find(track.path) : nullptr);
        b.transform = t;
        if (t && track.property == AnimatedProperty::Alpha) b.group = t->GetComponent<CanvasGroup>();
        b.missing = !t || (track.property == AnimatedProperty::Alpha && !b.group);
        if (b.missing)
            Log::Warning("Animator on \"" + Name() + "\": state \"" + m_BoundState->name + "\" animates \"" + track.path +
                         "\", which " + (t ? "has no CanvasGroup" : "does not exist"));
        // Pushed even when missing, because ApplyState pairs bindings and tracks by index.
        m_Bindings.push_back(std::move(b));
    }
}

void Animator::ApplyState() {
    if (!m_Playback) return;
    if (m_Playback->Current() != m_BoundState) Bind();
    if (!m_BoundState || m_BoundState->tracks.empty()) return;
    double t = m_Playback->Time();
    // Wrapped here only, for sampling: time 2.5 in a loop of length 1 samples at 0.5.
    if (m_BoundState->loop && m_BoundState->length > 0) t = std::fmod(t, double(m_BoundState->length));
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        auto& b = m_Bindings[i];
        if (b.missing) continue;
        Transform* tr = b.transform.Get();
        if (!tr) continue;  // destroyed since it was bound
        auto key = m_BoundState->tracks[i].Sample(float(t));
        switch (m_BoundState->tracks[i].property) {
            case AnimatedProperty::Scale: {
                // Tracks carry x and y only, so z is read back and kept.
                auto s = tr->LocalScale();
                tr->SetLocalScale({key.value[0], key.value[1], s.z});
                break;
            }
            case AnimatedProperty::AnchoredPosition:
                if (auto* rt = dynamic_cast<RectTransform*>(tr))
                    rt->SetAnchoredPosition({key.value[0], key.value[1]});
                else {
                    auto p = tr->LocalPosition();
                    tr->SetLocalPosition({key.value[0], key.value[1], p.z});
                }
                break;
            case AnimatedProperty::Alpha:
                if (auto* g = b.group.Get()) g->SetAlpha(key.value[0]);
                break;
        }
    }
}

}  // namespace Engine
