// A window of the fixture tree.
