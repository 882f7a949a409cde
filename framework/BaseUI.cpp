/*
 * Defines the animator accessor here, where Engine::Animator is a complete type; the header only
 * forward-declares it.
 */
#include "framework/BaseUI.h"

#include "engine/anim/Animator.h"

namespace Framework {

Engine::Animator* BaseUI::animator() const { return m_Animator.Get(); }

}  // namespace Framework
