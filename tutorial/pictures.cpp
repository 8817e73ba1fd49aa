/*
 * Registers the lessons' pictures with the world, each at the depth its kind is drawn at.
 */
#include "tutorial/pictures.h"

#include "common/table_button.h"
#include "tutorial/runner.h"

namespace tutorial {
namespace {

struct PictureDef {
  engine::TypeName type;
  int depth;
};

// Smaller depths lie in front: the overlay at 90 is under the pieces at 50, instructions at 10 are
// over them, and the other pictures at 5 cover even the instructions.
constexpr PictureDef kPictures[] = {
    {kIns1, kInstructionDepth},  {kIns2, kInstructionDepth},   {kIns3, kInstructionDepth},
    {kIns4, kInstructionDepth},  {kIns5, kInstructionDepth},   {kIns5_5, kInstructionDepth},
    {kIns6, kInstructionDepth},  {kIns7, kInstructionDepth},   {kIns8, kInstructionDepth},
    {kIns9, kInstructionDepth},  {kIns10, kInstructionDepth},  {kIns11, kInstructionDepth},
    {kIns12, kInstructionDepth}, {kIns13, kInstructionDepth},  {kIns14, kInstructionDepth},
    {kEquation, kPictureDepth},  {kOperatorBg, kOverlayDepth}, {kGametime, kPictureDepth},
    {kTimer, kPictureDepth},     {kScore, kPictureDepth},
};

}  // namespace

void register_pictures(engine::World& world) {
  for (const PictureDef& p : kPictures) common::add_picture(world, p.type, p.depth);
}

}  // namespace tutorial
