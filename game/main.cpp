// Plume Gala: the desktop program. Options: see README.md or --help.
#include "engine/app/App.h"
#include "game/GameSystems.h"

int main(int argc, char** argv) { return eng::App::main(argc, argv, makeGameHooks()); }
