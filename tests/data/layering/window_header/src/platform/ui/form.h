// A window header of the fixture tree.
