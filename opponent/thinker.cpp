/*
 * Runs one search at a time on a worker thread, which either taking the result or cancelling
 * joins.
 */
#include "opponent/thinker.h"

namespace opponent {
namespace {

std::atomic<int> live_workers{0};
std::atomic<std::uint64_t> expert_nodes{kExpertLimits.nodes};

}  // namespace

void Thinker::start(const board::Position& position, std::uint64_t seed, SearchLimits limits) {
  // Assigning over a std::thread that is still joinable ends the program, so an earlier worker is
  // joined first.
  cancel();
  cancel_ = false;
  started_ = true;
  ++live_workers;
  worker_ = std::thread([this, position, seed, limits] {
    // The worker writes the result without a lock; the other methods touch it only after joining.
    result_ = search(position, kExpertStyle, limits, seed, &cancel_);
    --live_workers;
  });
}

SearchResult Thinker::take() {
  if (!started_) return {};
  worker_.join();
  started_ = false;
  return std::move(result_);
}

void Thinker::cancel() {
  if (!started_) return;
  cancel_ = true;
  worker_.join();
  started_ = false;
  result_ = {};
}

int Thinker::running() { return live_workers; }

SearchLimits expert_limits() {
  SearchLimits limits = kExpertLimits;
  limits.nodes = expert_nodes;
  return limits;
}

void set_expert_nodes(std::uint64_t nodes) { expert_nodes = nodes; }

}  // namespace opponent
