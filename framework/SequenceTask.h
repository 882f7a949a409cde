#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"

// A callback placed on a sequence.
class ISequenceTaskCallback {
public:
    virtual ~ISequenceTaskCallback() = default;
    virtual void Run() = 0;
};

class SequenceTaskActionCallback final : public ISequenceTaskCallback {
public:
    explicit SequenceTaskActionCallback(std::function<void()> callback) : callback(std::move(callback)) {}
    void Run() override {
        if (callback) callback();
    }
    std::function<void()> callback;
};

template <class T>
class SequenceTaskObjectCallback final : public ISequenceTaskCallback {
public:
    SequenceTaskObjectCallback(T param, std::function<void(T)> callback)
        : param(std::move(param)), callback(std::move(callback)) {}
    void Run() override {
        if (callback) callback(param);
    }
    T param;
    std::function<void(T)> callback;
};

namespace Framework {

// Timed callbacks on one tween sequence, each placed one interval after the one before. The
// sequence starts playing on its own, so every callback of a task goes in within the frame that
// made it.
class SequenceTask {
public:
    SequenceTask() : m_Sequence(Engine::Tweens::MakeSequence()) {}

    // Places the callback `interval` seconds after the previous one; at a running position of 0 or
    // less it runs at once and the position restarts at 0.
    void InsertCallback(float interval, std::shared_ptr<ISequenceTaskCallback> callback);
    // A pause of totalTime seconds at the end of the sequence, then the callback.
    void SetTotalTask(float totalTime, std::shared_ptr<ISequenceTaskCallback> completeCallback);

    Engine::Sequence& Sequence() { return m_Sequence; }
    float InsertPosition() const { return m_InsertPosition; }

private:
    Engine::Sequence m_Sequence;
    float m_InsertPosition = 0;
};

}  // namespace Framework

class SequenceUtil {
public:
    static std::shared_ptr<Framework::SequenceTask> StartTask(float totalTime,
                                                              std::shared_ptr<ISequenceTaskCallback> completeCallback);
};
