/*
 * Passes the arguments after the program name to the engine, with define_game as its setup.
 */
#include <iostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    eng::GameSetup setup;
    setup.define = game::define_game;
    return eng::run_program(args, setup, std::cout, std::cerr);
}
