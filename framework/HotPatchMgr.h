#pragma once

namespace Framework {

// A hook for run-time patches; nothing patches this build.
class HotPatchMgr {
public:
    // The patch file: the main code module's name followed by ".patch.bytes".
    static constexpr const char* patchName = "clueway.patch.bytes";
    static void Init() {}
    static void PatchHolder() {}
};

}  // namespace Framework
