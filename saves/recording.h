#pragma once

#include "saves/frame.h"

class Form2;

namespace saves {

// Recording and playback share one state, held in nothing but the Enabled of the menu items
// BeginRec, EndRec, BeginPlay and StopPlay: each command can be chosen only in its own state, so a
// recording and a playback never run at once.
enum class RecordState { Idle, Recording, Playing };
void enterState(Form2& game, RecordState state);

// The sprites' places and flags as a frame holds them; the score is left to the caller, since a
// recording writes the live score and a playback keeps the score label's text.
Frame spritesOf(Form2& game);
void putSprites(Form2& game, const Frame& frame);

}  // namespace saves
