#pragma once

namespace tensiq::app {

// What tensiq sets up before it builds its screens: the application's names, its
// style, that closing windows never ends the program (the run decides that), and
// the faces the design's font names stand for.
// Shared by the program and its start-up benchmark so that both start alike.
void set_up_application();

}  // namespace tensiq::app
