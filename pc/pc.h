#pragma once
// The virtual PC: what programs and frontends include.

#include "pc/bios/bios_data_area.h"
#include "pc/bios/rom_fonts.h"
#include "pc/cp866.h"
#include "pc/dos/dos.h"
#include "pc/files/png.h"
#include "pc/machine/clock.h"
#include "pc/machine/host_io.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/machine_config.h"
#include "pc/machine/program_exit.h"
#include "pc/machine/registers.h"
#include "pc/machine/speaker.h"
#include "pc/video/display_colours.h"
#include "pc/video/image.h"
#include "pc/video/screen.h"
