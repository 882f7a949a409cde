/*
 * Draws random numbers and weighted picks from one class-wide seed. The picker collects entries
 * through AddWeight, and StartWeightRandom draws from them through RandomInt and then empties it.
 */
#include "framework/CusRandom.h"

#include <charconv>
#include <random>
#include <sstream>

#include "engine/runtime/Time.h"

namespace Framework {

int CusRandom::RandomInt(int max) {
    // A negative seed means none has been set yet, so SetSeed with a value of 0 or more gives a
    // repeatable sequence.
    if (s_Seed < 0) s_Seed = Engine::Time::Now().Millisecond();
    std::mt19937 generator(static_cast<uint32_t>(s_Seed));
    s_Seed += 7;
    // The mask clears the sign bit, so the modulo below cannot give a negative result.
    int raw = int(generator() & 0x7fffffff);
    return max == 0 ? raw : raw % max;
}

// The upper bound is exclusive and must lie above min: Range(3, 7) gives 3 to 6.
int CusRandom::Range(int min, int max) { return min + RandomInt(max - min); }

float CusRandom::Range(float min, float max) {
    // Works in steps of 0.00001, so both scaled bounds must fit an int: 0.5 to 1.5 draws from
    // 50000 to 149999.
    int lo = int(min * 100000), hi = int(max * 100000);
    return float(Range(lo, hi)) / 100000.f;
}

int CusRandom::RandomByWeightStr(const std::string& text) {
    if (text.empty()) return -1;
    CusRandom picker;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        int w = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), w);  // a piece that is no number weighs 0
        picker.AddWeight(w);
    }
    return picker.StartWeightRandom();
}

CusRandom& CusRandom::AddWeight(int weight, std::function<void(std::any)> action, std::any data) {
    weights.push_back(weight);
    actions.push_back(std::move(action));
    datas.push_back(std::move(data));
    totalWeight += weight;
    return *this;
}

std::vector<int> CusRandom::StartWeightRandom(int count, std::vector<std::any>* outData) {
    std::vector<int> result;
    for (int draw = 0; draw < count; ++draw) {
        if (totalWeight <= 0) {
            result.push_back(-1);
            continue;
        }
        // Walks the weights, subtracting each one passed: with 2, 3, 5 and r = 4, the first leaves
        // r = 2, which is below 3, so index 1 is chosen.
        int r = RandomInt(totalWeight);
        size_t chosen = 0;
        for (; chosen < weights.size(); ++chosen) {
            if (r < weights[chosen]) break;
            r -= weights[chosen];
        }
        if (chosen == weights.size()) chosen = weights.size() - 1;
        if (actions[chosen]) actions[chosen](datas[chosen]);
        result.push_back(int(chosen));
        if (outData) outData->push_back(datas[chosen]);
        // The total must stay the sum of the remaining weights; an entry of weight 0 is then
        // passed over, as r is never below 0.
        totalWeight -= weights[chosen];
        weights[chosen] = 0;
    }
    weights.clear();
    actions.clear();
    datas.clear();
    totalWeight = 0;
    return result;
}

int CusRandom::StartWeightRandom() { return StartWeightRandom(1).front(); }

}  // namespace Framework
