/*
 * Stamps FirstOpenTime with the current time while it still holds MinValue.
 */
#include "framework/LocalData.h"

#include "engine/runtime/Time.h"

namespace Framework {

LocalData::LocalData() {
    if (FirstOpenTime.Value() == Engine::DateTime::MinValue()) FirstOpenTime = Engine::Time::Now();
}

}  // namespace Framework
