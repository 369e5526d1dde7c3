#pragma once
// The three-item menu in the value panel: "Процесс", "Таблица", "Конец".

#include <cstdint>

namespace sim {

class Graphics;
class KeyInput;

// The menu item after a key: "P" (the Down arrow's scan code) moves down,
// "H" (Up) moves up, each stopping at the ends; items count from 1.
int MenuItemAfterKey(int item, std::uint8_t key);

// Draws the menu with item 1 selected, lets the student move with the arrows
// and returns on Enter: '+' for "Процесс", '*' for "Таблица", '-' for "Конец".
char ChooseMode(Graphics& graphics, KeyInput& keys);

}  // namespace sim
