// The game of the fixture tree.
