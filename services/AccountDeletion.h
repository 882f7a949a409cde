#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "engine/runtime/Task.h"

// Deleting the player's account and every piece of data the game keeps on the device.
class AccountDeletion {
public:
    // At the second confirmation: the deletion row, built while it still carries the account's
    // identity. It is sent only once the deletion has gone through.
    static void PrepareReport();
    // Deletes the cloud record of a linked account (false, touching nothing, when that fails),
    // sends the prepared row, then wipes the device data.
    static Engine::Task<bool> Run();
    // Every preference key deleted, every live preference value back to its default, fresh device
    // values and a fresh player record (saved).
    static void WipeDeviceData();

private:
    static inline std::optional<Engine::Json> s_Report;
};
