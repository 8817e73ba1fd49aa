#pragma once
#include "engine/entity.h"

namespace board {

// One destination of a chip, shown on its square; what pressing it does is the game's.
class Light : public engine::Entity {
 public:
  // Called once the scan has made it a capture light, with `captured_id` set.
  virtual void on_capture_found() {}
  void fields(engine::Fields& out) const override;

  int x_id = 0;
  int y_id = 0;
  engine::EntityId parent_id = engine::kNoEntity;
  int is_capture = 0;
  engine::EntityId captured_id = engine::kNoEntity;
};

}  // namespace board
