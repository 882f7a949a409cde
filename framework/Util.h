#pragma once

#include <random>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Framework {

// View and random-pick helpers. (The text comparisons of the board live with the words.)
class Util {
public:
    // Activates or deactivates the object that carries the component; null is ignored.
    static void SetActive(Engine::Component* component, bool active);
    // The same for the parent object of the component's transform.
    static void SetParentActive(Engine::Component* component, bool active);
    // Destroys the object of every child, the last child first.
    static void DestroyAllChildren(Engine::Transform* transform);

    // The object's component of type T, added first when it has none.
    template <class T>
    static T* AddSingleComponent(Engine::GameObject* gameObject) {
        if (!gameObject) return nullptr;
        if (auto* existing = gameObject->GetComponent<T>()) return existing;
        return gameObject->AddComponent<T>();
    }

    // count elements drawn at random without repetition, in draw order; the list unchanged, in its
    // order, when it holds no more than count.
    template <class T>
    static std::vector<T> RandomFromList(const std::vector<T>& list, int count) {
        if (count < 0 || size_t(count) >= list.size()) return list;
        std::vector<T> pool = list;
        std::vector<T> drawn;
        drawn.reserve(size_t(count));
        for (int i = 0; i < count; ++i) drawn.push_back(RandomOneFromList(pool));
        return drawn;
    }

    // Removes a uniformly drawn element from the list and returns it; T{} for an empty list.
    template <class T>
    static T RandomOneFromList(std::vector<T>& list) {
        if (list.empty()) return T{};
        std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
        size_t index = pick(Random());
        T value = std::move(list[index]);
        list.erase(list.begin() + std::ptrdiff_t(index));
        return value;
    }

    // The game's random generator, seeded once per run; tools and tests may seed it.
    static std::mt19937& Random();
    static void SeedRandom(uint32_t seed);
};

}  // namespace Framework
