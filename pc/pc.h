#pragma once
// The virtual PC: what programs and frontends include.

#include "pc/bios_data_area.h"
#include "pc/clock.h"
#include "pc/cp866.h"
#include "pc/display_colours.h"
#include "pc/dos.h"
#include "pc/host_io.h"
#include "pc/image.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/machine_config.h"
#include "pc/png.h"
#include "pc/program_exit.h"
#include "pc/registers.h"
#include "pc/rom_fonts.h"
#include "pc/screen.h"
#include "pc/speaker.h"
