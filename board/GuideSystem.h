#pragma once

// The tutorials.
// NOTE: minimal for now: created by SystemManager, it opens no tutorial yet. The guide system fills
// this class in.
class GuideSystem {
public:
    GuideSystem() = default;
};
