// A night rule of the fixture tree.
