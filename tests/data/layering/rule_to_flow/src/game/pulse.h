// The game's flow of the fixture tree.
