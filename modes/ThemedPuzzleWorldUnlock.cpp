#include "modes/ThemedPuzzleWorldUnlock.h"

#include "config/ConfigLookup.h"
#include "config/CountryConfig.h"
#include "engine/ui/Text.h"
#include "framework/ConfigMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"

namespace Game {

void ThemedPuzzleWorldUnlock::OnCreatedAsync(const Framework::Args& args) {
    PlaceholderWindow::OnCreatedAsync(args);
    if (auto* id = Arg<int>(args, 0)) countryId = *id;
    auto countries = Framework::ConfigMgr::GetAll<Config::CountryConfig>();
    if (auto* row = Config::FindRowById(countries.get(), countryId, "CountryConfig"))
        if (auto* text = Child(kName)) text->SetText(row->CountryName);
}

void ThemedPuzzleWorldUnlock::OnButton() {
    PlaceholderWindow::OnButton();
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::ShowDailyGui);
}

}  // namespace Game
