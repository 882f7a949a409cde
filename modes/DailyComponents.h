#pragma once

// Registers the daily challenge's template components: the calendar body and its day cells, the
// answer-word layout and its labels, and the streak icon.
void RegisterDailyComponents();
