#include "tutorial/keys.h"

#include "tutorial/buttons.h"

namespace tutorial {
namespace {

using common::Key;

// Each lesson shows at most one button of each kind; the last one's start-over goes forward too.
constexpr common::KeyBinding kBindings[] = {
    {Key::escape, kBackDemo},     {Key::page_up, kPreviousTuts2},    {Key::page_down, kNextTuts1},
    {Key::page_down, kNextTuts2}, {Key::page_down, kNext2_5},        {Key::page_down, kNextTuts3},
    {Key::page_down, kNextTuts4}, {Key::page_down, kNextTuts5},      {Key::page_down, kNextTuts6},
    {Key::page_down, kNextTuts7}, {Key::page_down, kStartoverTuts8},
};

}  // namespace

bool on_key(engine::World& world, Key key) { return common::press_bound(world, key, kBindings); }

}  // namespace tutorial
