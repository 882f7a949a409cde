#include "features/EmailSystem.h"

EmailSystem& EmailSystem::Instance() {
    static EmailSystem instance;
    return instance;
}
