#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

#include "board/position.h"
#include "opponent/search.h"

namespace opponent {

// The looking-ahead computer's search on a worker thread of its own, so that the window goes on
// at full speed while it thinks. The search runs to a node budget, so what it finds depends
// only on the position and the seed, never on how soon it is taken.
class Thinker {
 public:
  Thinker() = default;
  Thinker(const Thinker&) = delete;
  Thinker& operator=(const Thinker&) = delete;
  ~Thinker() { cancel(); }

  // Starts thinking on a position, first stopping any search still running.
  void start(const board::Position& position, std::uint64_t seed, SearchLimits limits);
  bool started() const { return started_; }
  // The search's turn, waiting for it if it has not ended yet; empty when none was started.
  SearchResult take();
  // Stops a running search within a few thousand steps and forgets it.
  void cancel();

  // Worker threads alive in the process.
  static int running();

 private:
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  SearchResult result_;
  bool started_ = false;
};

// The looking-ahead computer's budget in play; tests lower it (the sanitizer build is slow).
SearchLimits expert_limits();
void set_expert_nodes(std::uint64_t nodes);

}  // namespace opponent
