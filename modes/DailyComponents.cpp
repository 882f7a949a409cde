/*
 * Enters five component classes in the engine's registry, each under a string that repeats its
 * class name; the strings are literals, so renaming a class does not change its registered name.
 */
#include "modes/DailyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/DailyChallengeItem.h"
#include "modes/StreakIcon.h"
#include "modes/ThemeWord.h"

void RegisterDailyComponents() {
    Engine::ComponentRegistry::Register<DailyDayItem>("DailyDayItem");
    Engine::ComponentRegistry::Register<DailyChallengeItem>("DailyChallengeItem");
    Engine::ComponentRegistry::Register<ThemeWord>("ThemeWord");
    Engine::ComponentRegistry::Register<ThemeAnswerItem>("ThemeAnswerItem");
    Engine::ComponentRegistry::Register<StreakIcon>("StreakIcon");
}
