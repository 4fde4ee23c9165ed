// A rule of the fixture tree.
