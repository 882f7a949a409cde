#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Framework {

// A weighted picker with its own seeding: each draw makes a generator from a class-wide running
// seed (first taken from the clock's milliseconds) that then grows by 7.
class CusRandom {
public:
    // A non-negative draw modulo max (the raw draw when max is 0).
    static int RandomInt(int max);
    static int Range(int min, int max);
    static float Range(float min, float max);
    // The index of one weight drawn from comma-separated weights; -1 for an empty text.
    static int RandomByWeightStr(const std::string& weights);

    CusRandom& AddWeight(int weight, std::function<void(std::any)> action = nullptr, std::any data = {});
    // count draws without replacement; each chosen entry's action runs with its data, its data goes
    // to outData and its weight becomes 0. -1 when no weight is left. Empties the picker after.
    std::vector<int> StartWeightRandom(int count, std::vector<std::any>* outData = nullptr);
    int StartWeightRandom();
    template <class T>
    std::vector<T> StartWeightRandomData(int count) {
        std::vector<std::any> data;
        StartWeightRandom(count, &data);
        std::vector<T> out;
        for (auto& d : data)
            if (auto* v = std::any_cast<T>(&d)) out.push_back(*v);
        return out;
    }

    // The list helpers over RandomInt.
    template <class T>
    static T RandomOneFromList(const std::vector<T>& list) {
        return list[size_t(RandomInt(int(list.size())))];
    }
    template <class T>
    static T TakeOneFromList(std::vector<T>& list) {
        size_t i = size_t(RandomInt(int(list.size())));
        T v = list[i];
        list.erase(list.begin() + std::ptrdiff_t(i));
        return v;
    }
    template <class T>
    static std::vector<T> RandomFromList(const std::vector<T>& list, int count) {
        if (size_t(count) >= list.size()) return list;
        std::vector<T> pool = list, out;
        for (int i = 0; i < count; ++i) out.push_back(TakeOneFromList(pool));
        return out;
    }
    template <class T>
    static std::vector<T> RandomList(const std::vector<T>& list) {
        std::vector<T> pool = list, out;
        while (!pool.empty()) out.push_back(TakeOneFromList(pool));
        return out;
    }

    static void SetSeed(long long seed) { s_Seed = seed; }

private:
    int totalWeight = 0;
    std::vector<int> weights;
    std::vector<std::function<void(std::any)>> actions;
    std::vector<std::any> datas;
    static inline long long s_Seed = -1;
};

}  // namespace Framework
