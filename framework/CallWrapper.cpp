/*
 * Awaits an optional routine and then calls an optional callback; an exception leaving the await
 * skips the callback.
 */
#include "framework/CallWrapper.h"

Engine::Routine CallWrapper(Engine::Routine routine, std::function<void()> cb) {
    if (routine) co_await std::move(routine);
    if (cb) cb();
}
