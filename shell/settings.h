#pragma once
// The persistent options: 69 signed 32-bit slots in "penv.opt", written
// through to the file on every change.

namespace settings {

constexpr int kSlotCount = 69;
constexpr int kNeverSet = -65000;

void loadSettings();
int getSetting(int slot);          // slot -1 returns -1
void setSetting(int slot, int value);
void saveSettings();

}  // namespace settings
