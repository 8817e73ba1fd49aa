/*
 * Turns the lesson table into what the world runs: the entity types first, then a screen per
 * lesson holding its buttons, the square numbers if it has a board, and its controller.
 */
#include "tutorial/register.h"

#include "board/square_numbers.h"
#include "tutorial/buttons.h"
#include "tutorial/lesson.h"
#include "tutorial/pictures.h"
#include "tutorial/runner.h"

namespace tutorial {

void register_types(engine::World& world) {
  register_pictures(world);
  register_buttons(world);
  // Bound by reference because the types keep the row's address.
  for (const Lesson& lesson : lessons()) register_lesson(world, lesson);
}

void add_screens(engine::World& world) {
  for (const Lesson& lesson : lessons()) {
    engine::ScreenDef screen{
        std::string(lesson.screen), lesson.on_board ? "bg_tutorial" : "bg_tutorial_pages", "", {}};
    screen.entities.assign(lesson.buttons.begin(), lesson.buttons.end());
    if (lesson.on_board) screen.entities.push_back({board::kSquareNumbers, 0, 0});
    // Last, so that a button it hides is already there.
    screen.entities.push_back({lesson.controller, 0, 0});
    world.add_screen(std::move(screen));
  }
}

}  // namespace tutorial
