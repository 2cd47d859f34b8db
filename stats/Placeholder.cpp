// Removed once the statistical routines land.
