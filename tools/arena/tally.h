#pragma once
#include <string>

namespace arena {

// Games from one player's side: a stopped game counts half, as a draw does.
struct Tally {
  int wins = 0, draws = 0, losses = 0;

  int games() const { return wins + draws + losses; }
  double score_rate() const;
  // The 95 % Wilson score interval of the score rate.
  double wilson_low() const;
  double wilson_high() const;
  // The rating difference the score rate stands for; infinite at 0 and 1.
  double elo() const;
};

// "+93", "-inf" and so on.
std::string elo_text(double elo);

}  // namespace arena
