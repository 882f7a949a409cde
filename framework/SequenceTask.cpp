/*
 * Places callbacks on a tween sequence at positions that add up from one call to the next;
 * StartTask first lays down the total time and its closing callback.
 */
#include "framework/SequenceTask.h"

namespace Framework {

void SequenceTask::InsertCallback(float interval, std::shared_ptr<ISequenceTaskCallback> callback) {
    // Intervals of 0.5 and 0.25 give positions 0.5 and 0.75; a following -1 gives -0.25, so that
    // callback runs at once and counting restarts at 0.
    m_InsertPosition += interval;
    if (m_InsertPosition <= 0) {
        m_InsertPosition = 0;
        if (callback) callback->Run();
        return;
    }
    m_Sequence.InsertCallback(m_InsertPosition, [callback] {
        if (callback) callback->Run();
    });
}

void SequenceTask::SetTotalTask(float totalTime, std::shared_ptr<ISequenceTaskCallback> completeCallback) {
    m_Sequence.AppendInterval(totalTime);
    m_Sequence.AppendCallback([completeCallback] {
        if (completeCallback) completeCallback->Run();
    });
}

}  // namespace Framework

std::shared_ptr<Framework::SequenceTask> SequenceUtil::StartTask(float totalTime,
                                                                 std::shared_ptr<ISequenceTaskCallback> completeCallback) {
    auto task = std::make_shared<Framework::SequenceTask>();
    task->SetTotalTask(totalTime, std::move(completeCallback));
    return task;
}
