#pragma once

#include "framework/BaseObject.h"

namespace Framework {

// A view object that PoolMgr hands out and parks again.
class PoolObject : public BaseObject {
public:
    // Each time it is handed out.
    virtual void OnPoolEnable(const Args& args) { (void)args; }
    // When it is parked.
    virtual void OnPoolDisable() {}
};

}  // namespace Framework
