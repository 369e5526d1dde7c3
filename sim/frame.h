#pragma once
// A text frame of double horizontal and single vertical lines.

namespace sim {

class TextConsole;

// Clears the frame's area, draws its edges in the current colours, and leaves
// the text window set to its inside. x1 < x2 and y1 < y2, counted from 1.
void DrawFrame(TextConsole& console, int x1, int y1, int x2, int y2);

}  // namespace sim
