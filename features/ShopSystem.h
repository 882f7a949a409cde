#pragma once

// The shop's tables and rules.
// NOTE: minimal for now: created by SystemManager, it sets nothing up (its tables are read on first
// use). The shop fills this class in.
class ShopSystem {
public:
    ShopSystem() = default;
};
