// monkey: random play over every screen with the invariants checked after every frame.
//
//   monkey [--seed N] [--frames N] [--episode N]
//
// Exits 1 after a fault, with the seed and a short script that repeats it, and when a screen
// of the world was never played.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "tests/soak/monkey.h"

int main(int argc, char** argv) {
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  long frames = 100'000, episode = 20'000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const unsigned long long value = std::stoull(argv[i + 1]);
    if (option == "--seed")
      seed = value;
    else if (option == "--frames")
      frames = static_cast<long>(value);
    else if (option == "--episode")
      episode = static_cast<long>(value);
    else {
      std::cerr << "usage: monkey [--seed N] [--frames N] [--episode N]\n";
      return 2;
    }
  }
  std::cout << "monkey: seed " << seed << ", " << frames << " frames in episodes of " << episode
            << std::endl;
  const soak::Soak result = soak::soak(seed, frames, episode);
  std::cout << "monkey: " << result.episodes << " episodes; frames on each screen:";
  for (const auto& [screen, count] : result.frames_on_screen)
    std::cout << ' ' << screen << '=' << count;
  std::cout << std::endl;
  if (!result.failing && !result.never_played.empty()) {
    std::cout << "monkey: FAULT: never played on";
    for (const std::string& screen : result.never_played) std::cout << ' ' << screen;
    std::cout << " (play more episodes)" << std::endl;
    return 1;
  }
  if (!result.failing) {
    std::cout << "monkey: no fault" << std::endl;
    return 0;
  }
  const soak::Episode& failing = *result.failing;
  std::cout << "monkey: FAULT with seed " << seed << " in the episode with game seed "
            << failing.seed << ", frame " << failing.fault->frame << ": " << failing.fault->what
            << "\n";
  std::cout << "monkey: the shortest input found that repeats it:\n"
            << soak::as_script(failing, soak::minimise(failing, 2'000'000)) << std::flush;
  return 1;
}
