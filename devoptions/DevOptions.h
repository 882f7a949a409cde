#pragma once

// The developer options' switches that the board reads.
// NOTE: minimal for now: the three process-wide flags. The developer options fill this class in.
class DevOptions {
public:
    static inline bool ShowAnswer = false;
    static inline bool AutoPlay = false;
    static inline bool AutoInput = false;
};
