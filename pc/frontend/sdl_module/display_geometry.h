#pragma once
// Where the virtual screen's picture goes: every mode shows at 4:3, as a CRT
// showed it, scaled by a whole factor in a window.

namespace pc::frontend {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The size of a mode's picture at scale 1: its width (doubled while under 640
// pixels, so a 320-pixel mode shows as large as the others) by three quarters
// of that.
Size display_size(int image_width, int image_height);

// The largest whole scale at which `display` fits into `usable` (at least 1).
int default_scale(Size display, Size usable);

// The part of an output of `output` pixels the picture fills: the largest
// rectangle of the display's aspect that fits, centred.
Rect picture_area(Size display, Size output);

// Where `part` of an image of `image` pixels shows when the image fills `area`.
Rect area_of_part(Rect part, Size image, Rect area);

}  // namespace pc::frontend
