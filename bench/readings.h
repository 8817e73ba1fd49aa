#pragma once
#include <sys/types.h>

struct SDL_Window;

namespace bench {

// Processor seconds this process has spent, every thread counted.
double cpu_seconds();
// Processor seconds another process has spent, read from its /proc entry; negative if it
// cannot be read.
double cpu_seconds_of(pid_t pid);
// The X server showing $DISPLAY, found by its /proc entry; 0 if none can be told.
pid_t x_server();
// The X server's processor seconds, or negative if they cannot be read.
double x_server_cpu_seconds(pid_t server);

int thread_count();
// The resident memory of this process now.
long resident_kib();

// Moves the window to the display's origin and waits until the X server has it there; true
// if the window then lies wholly on the screen.
bool move_to_origin(SDL_Window* window);
// True if the X server shows the window wholly on its screen.
bool wholly_on_screen(SDL_Window* window);

}  // namespace bench
