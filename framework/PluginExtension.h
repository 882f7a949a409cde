#pragma once

#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Graphic.h"
#include "framework/Util.h"

namespace Framework {

// Transform helpers that set one value and keep the others, and a few number and list helpers.
// A missing transform is ignored.
class PluginExtension {
public:
    static void SetX(Engine::Transform* t, float x);
    static void SetY(Engine::Transform* t, float y);
    static void SetZ(Engine::Transform* t, float z);
    // World x and y from the target; z kept.
    static void SetPosition2D(Engine::Transform* t, Engine::Vector3 target);
    static void SetLocalX(Engine::Transform* t, float x);
    static void SetLocalY(Engine::Transform* t, float y);
    static void SetLocalZ(Engine::Transform* t, float z);
    static void MoveLocalX(Engine::Transform* t, float dx);
    static void MoveLocalY(Engine::Transform* t, float dy);
    static void MoveLocalZ(Engine::Transform* t, float dz);
    static void MoveLocalXYZ(Engine::Transform* t, float dx, float dy, float dz);
    static void SetLocalScaleX(Engine::Transform* t, float v);
    static void SetLocalScaleY(Engine::Transform* t, float v);
    static void SetLocalScaleZ(Engine::Transform* t, float v);
    static void SetRectTransformLocalX(Engine::RectTransform* t, float v);
    static void SetRectTransformLocalY(Engine::RectTransform* t, float v);
    static void SetRectTransformLocalZ(Engine::RectTransform* t, float v);
    // World rotation about z only: atan2 towards the target in degrees, plus angle, minus 90.
    static void LookAt2D(Engine::Transform* t, Engine::Vector3 target, float angle = 0);
    static void LookAt2D(Engine::Transform* t, const Engine::Transform* target, float angle = 0);

    // Replaces the alpha of the graphic's colour.
    static void SetColorAlpha(Engine::Graphic* graphic, float a);

    // Calls action count times (none for 0 or less).
    static void Times(int count, const std::function<void()>& action) {
        for (int i = 0; i < count; ++i) action();
    }
    // number plus a random float from -delta to delta.
    static float Delta(float number, float delta);
    // number plus a random float from -number * percent to number * percent.
    static float DeltaPercent(float number, float percent);

    // Fisher-Yates in place: for n from the size down to 2, k = next integer below n, swap k, n-1.
    // A seed gives a repeatable order.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<uint32_t> seed = std::nullopt) {
        std::mt19937 generator(seed ? *seed : std::random_device{}());
        for (size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<size_t> below(0, n - 1);
            size_t k = below(generator);
            std::swap(list[k], list[n - 1]);
        }
    }
};

}  // namespace Framework
